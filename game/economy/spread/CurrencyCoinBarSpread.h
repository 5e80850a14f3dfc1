#pragma once

#include "game/core/data/DataCurrency.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/economy/spread/CurrencyBarSpreadOf.h"

namespace Game {

// Flies coins into the coin counter it sits on.
class CurrencyCoinBarSpread final
    : public CurrencyBarSpreadOf<EventCurrencyCoinSpreadStart, &DataCurrency::coin> {};

}  // namespace Game
