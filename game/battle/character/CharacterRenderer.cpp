/*
 * Turns and depth-sorts a unit by writing to its root transform, and gives the health bar the same
 * depth; a missing transform is skipped.
 */
#include "game/battle/character/CharacterRenderer.h"

#include "engine/core/GameObject.h"

namespace Game {
namespace {
void SetLocalZ(Engine::Transform* transform, float z) {
    if (!transform) return;
    Engine::Vector3 p = transform->localPosition();
    p.z = z;
    transform->SetLocalPosition(p);
}
}  // namespace

Engine::SkeletonAnimation* CharacterRenderer::meshRenderer() {
    // The search runs again on each call as long as no skeleton is held.
    if (!_meshRenderer)
        if (Engine::Transform* root = _root.get())
            _meshRenderer = root->gameObject()->GetComponentInChildren<Engine::SkeletonAnimation>(true);
    return _meshRenderer.get();
}

void CharacterRenderer::Flip(bool flip) {
    Engine::Transform* root = _root.get();
    if (!root || flip == _flipped) return;
    _flipped = flip;
    // Sets an absolute rotation, so whatever local rotation the root had is replaced.
    root->SetLocalRotation(flip ? Engine::Quaternion::Euler(0.f, 180.f, 0.f) : Engine::Quaternion{});
}

void CharacterRenderer::FlipAt(Engine::Vector3 position) {
    // With the root at x 2, a point at 1.5 flips the figure and one at 2 does not.
    if (Engine::Transform* root = _root.get()) Flip(position.x < root->position().x);
}

void CharacterRenderer::SetZ(float z) {
    SetLocalZ(_root.get(), z);
    SetLocalZ(_healthBar.get(), z);
}

}  // namespace Game
