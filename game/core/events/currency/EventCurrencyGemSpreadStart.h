#pragma once

#include "game/core/events/currency/CurrencySpreadStart.h"

namespace Game {

// Fly gems from the point to the gem bar.
class EventCurrencyGemSpreadStart final : public CurrencySpreadStart {
public:
    EventCurrencyGemSpreadStart(float amount, Engine::Vector3 startPosition)
        : CurrencySpreadStart(amount, startPosition) {}
};

}  // namespace Game
