/*
 * Decides whether a unit can be targeted; one without a state manager counts as alive while it is
 * active in the scene.
 */
#include "game/battle/character/CharacterExtensions.h"

#include "engine/core/GameObject.h"
#include "game/battle/state/CharacterStateManager.h"

namespace Game {

bool CharacterExtensions::IsValidTarget(const Character* unit) {
    if (!unit || !unit->gameObject()->activeInHierarchy()) return false;
    const CharacterStateManager* states = unit->stateManager();
    return !states || states->currentState() != CharacterState::Die;
}

}  // namespace Game
