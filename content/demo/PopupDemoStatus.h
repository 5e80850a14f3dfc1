#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"

namespace Content {

// The popup demo's status line: the frame the scene was loaded at (a reload shows a new one) and
// how many popups are open.
class PopupDemoStatus final : public Engine::Component {
public:
    void Bind(Engine::Text* label) { _label = label; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh(int popups);

    Engine::Ref<Engine::Text> _label;
    std::int64_t _loadedAtFrame = 0;
    int _shownPopups = -1;
};

}  // namespace Content
