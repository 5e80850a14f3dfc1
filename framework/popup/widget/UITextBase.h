#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"

namespace Quorix::Framework {

// Base of the game's self-updating labels.
class UITextBase : public Engine::Component {
public:
    // The label set in the template, else the one on this object (looked up once).
    Engine::Text* text();
    void SetText(Engine::Text* text) { _text = text; }

private:
    Engine::Ref<Engine::Text> _text;
};

}  // namespace Quorix::Framework
