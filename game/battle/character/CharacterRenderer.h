#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// Where a unit is drawn: the root carrying its skeleton and the transform of its health bar. It turns
// the figure to face left or right and sorts units by their height on screen.
class CharacterRenderer final : public Quorix::Framework::CachedComponent {
public:
    CharacterRenderer(Engine::Transform* root, Engine::Transform* healthBar)
        : _root(root), _healthBar(healthBar) {}

    Engine::Transform* root() const { return _root.get(); }
    // The skeleton under the root, found on first use; nullptr for a unit drawn without one.
    Engine::SkeletonAnimation* meshRenderer();

    // True turns the figure half a turn about the vertical axis (facing left); false faces right.
    void Flip(bool flip);
    // Faces the point: right when it is at or right of the root, else left.
    void FlipAt(Engine::Vector3 position);
    bool isFlipped() const { return _flipped; }
    // Local depth of the skeleton and the bar: units sort by it (smaller draws in front).
    void SetZ(float z);

private:
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<Engine::Transform> _healthBar;
    Engine::Ref<Engine::SkeletonAnimation> _meshRenderer;
    bool _flipped = false;
};

}  // namespace Game
