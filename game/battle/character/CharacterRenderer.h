#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// Where a unit is drawn: the root carrying its skeleton and the transform of its health bar.
class CharacterRenderer final : public Quorix::Framework::CachedComponent {
public:
    CharacterRenderer(Engine::Transform* root, Engine::Transform* healthBar)
        : _root(root), _healthBar(healthBar) {}

    Engine::Transform* root() const { return _root.get(); }

    // Local depth of the skeleton and the bar: units sort by it (smaller draws in front).
    void SetZ(float z);

private:
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<Engine::Transform> _healthBar;
};

}  // namespace Game
