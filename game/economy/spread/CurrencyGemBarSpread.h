#pragma once

#include "game/core/data/DataCurrency.h"
#include "game/core/events/currency/EventCurrencyGemSpreadStart.h"
#include "game/economy/spread/CurrencyBarSpreadOf.h"

namespace Game {

// Flies gems into the gem counter it sits on.
class CurrencyGemBarSpread final
    : public CurrencyBarSpreadOf<EventCurrencyGemSpreadStart, &DataCurrency::gem> {};

}  // namespace Game
