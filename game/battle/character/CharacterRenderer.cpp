#include "game/battle/character/CharacterRenderer.h"

namespace Game {
namespace {
void SetLocalZ(Engine::Transform* transform, float z) {
    if (!transform) return;
    Engine::Vector3 p = transform->localPosition();
    p.z = z;
    transform->SetLocalPosition(p);
}
}  // namespace

void CharacterRenderer::SetZ(float z) {
    SetLocalZ(_root.get(), z);
    SetLocalZ(_healthBar.get(), z);
}

}  // namespace Game
