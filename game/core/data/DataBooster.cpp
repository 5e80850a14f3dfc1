#include "game/core/data/DataBooster.h"

#include "framework/core/ArgumentError.h"

namespace Game {

Quorix::Framework::QValue<int>& DataBooster::Get(BoosterType type) {
    switch (type) {
        case BoosterType::AttackSpeed:
            return attackSpeed();
        case BoosterType::Healing:
            return healing();
        case BoosterType::Rocket:
            return rocket();
        case BoosterType::Ice:
            return ice();
        case BoosterType::KnockBack:
            return knockBack();
    }
    throw Quorix::Framework::ArgumentOutOfRangeError(
        "Specified argument was out of the range of valid values.", "type");
}

}  // namespace Game
