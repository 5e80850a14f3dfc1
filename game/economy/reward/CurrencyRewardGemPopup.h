#pragma once

#include "game/economy/reward/CurrencyRewardPopup.h"

namespace Game {

// The gem reward popup: the coin one's behaviour with gems, the gem fly-in and its end event.
class CurrencyRewardGemPopup final : public CurrencyRewardPopup {
protected:
    CurrencyType currency() const override { return CurrencyType::Gem; }
};

}  // namespace Game
