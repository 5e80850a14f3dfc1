#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace Quorix::Framework {

// A popup that shows one message.
class UIPopupMessage : public UIPopupBehaviour {
public:
    void Construct(std::string msg);

    // Authored in the template.
    void SetTxtContent(Engine::Text* text) { _txtContent = text; }

private:
    Engine::Ref<Engine::Text> _txtContent;
};

}  // namespace Quorix::Framework
