/*
 * Forwards tint and dance requests to the skeleton figure found among the children; with no figure
 * found, both requests do nothing.
 */
#include "game/field/character/CharacterGUI.h"

#include "engine/core/GameObject.h"

namespace Game {

Engine::SkeletonGraphic* CharacterGUI::graphic() {
    // Looked up on first use, then kept.
    if (!_graphic) _graphic = GetComponentInChildren<Engine::SkeletonGraphic>(true);
    return _graphic.get();
}

void CharacterGUI::SetMaterial(Engine::Color material) {
    if (Engine::SkeletonGraphic* picture = graphic()) picture->skeleton().SetTint(material);
}

void CharacterGUI::PlayDance() {
    if (Engine::SkeletonGraphic* picture = graphic()) picture->state().SetAnimation(0, "Dance", true);
}

}  // namespace Game
