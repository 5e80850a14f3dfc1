#pragma once

#include "game/core/events/currency/CurrencySpreadStart.h"

namespace Game {

// Fly coins from the point to the coin bar.
class EventCurrencyCoinSpreadStart final : public CurrencySpreadStart {
public:
    EventCurrencyCoinSpreadStart(float amount, Engine::Vector3 startPosition)
        : CurrencySpreadStart(amount, startPosition) {}
};

}  // namespace Game
