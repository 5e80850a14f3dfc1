#pragma once

#include <string>

#include "game/core/types/BoosterType.h"
#include "game/meta/box/GiftType.h"

namespace Game {

// The picture of one gift kind: a UI template name.
struct ItemIcon {
    GiftType giftType = GiftType::BOOSTER;
    BoosterType boosterType = BoosterType::Healing;
    std::string icon;
};

}  // namespace Game
