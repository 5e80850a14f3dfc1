/*
 * Mends the saved booster counts on load and maps a booster kind to its stored count.
 */
#include "game/core/data/DataBooster.h"

#include "framework/core/ArgumentError.h"

namespace Game {

void DataBooster::Init() {
    QDataBlock::Init();
    Repair("_attackSpeed", _attackSpeed, 0, s_countMax, 0);
    Repair("_healing", _healing, 0, s_countMax, 0);
    Repair("_rocket", _rocket, 0, s_countMax, 0);
    Repair("_ice", _ice, 0, s_countMax, 0);
    Repair("_knockBack", _knockBack, 0, s_countMax, 0);
}

// Returns the stored value itself, so a change made through the reference changes the player's
// count. The switch has no default: a number cast to BoosterType that matches no case falls
// through to the throw.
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
