/*
 * Passes a collision on to the struck unit as a blow with the boss's config, once the unit proves
 * to be a valid player target.
 */
#include "game/battle/boss/BossTakeDamge.h"

#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterExtensions.h"

namespace Game {

void BossTakeDamge::OnCollide(Character& character) {
    const Character* boss = _character.get();
    if (!enabled() || !boss || !character.isPlayer() || !CharacterExtensions::IsValidTarget(&character)) return;
    character.TakeDamage(boss->config(), false);
}

}  // namespace Game
