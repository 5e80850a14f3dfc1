#pragma once

#include "game/economy/bar/CurrencyBar.h"

namespace Game {

// The counter of the saved coins.
class CurrencyCoinBar final : public CurrencyBar {
protected:
    Quorix::Framework::QValue<float>& value() const override;
};

}  // namespace Game
