#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

// A shop tab's look: its normal or its selected face, never both.
class ShopTab : public Engine::Component {
public:
    // Authored in the template.
    void SetNormal(Engine::GameObject* go) { _normal = go; }
    void SetSelected(Engine::GameObject* go) { _selected = go; }

    bool isSelected() const { return _selected && _selected->activeSelf(); }
    void SetSelected(bool selected);

private:
    Engine::Ref<Engine::GameObject> _normal;
    Engine::Ref<Engine::GameObject> _selected;
};

}  // namespace Game
