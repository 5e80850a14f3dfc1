#pragma once

#include "game/economy/bar/CurrencyBar.h"

namespace Game {

// The counter of the saved gems.
class CurrencyGemBar final : public CurrencyBar {
protected:
    Quorix::Framework::QValue<float>& value() const override;
};

}  // namespace Game
