/*
 * Works out the damage of a hit by scaling the authored value with its ladder's multiplier; any
 * other type keeps the authored value.
 */
#include "game/field/character/CharacterConfig.h"

namespace Game {

float CharacterConfig::attackDamageFinal() const {
    switch (_type) {
        case CharacterType::Melee:
            return _attackDamage * s_damageMelee;
        case CharacterType::Ranged:
            return _attackDamage * s_damageRanged;
        default:
            return _attackDamage;
    }
}

}  // namespace Game
