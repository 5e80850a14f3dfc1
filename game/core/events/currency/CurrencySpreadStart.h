#pragma once

#include "engine/core/Math.h"
#include "framework/events/IEvent.h"

namespace Game {

// What a coin or gem flight carries: the amount (already added to the saved balance by the poster)
// and the world point the currency flies from.
class CurrencySpreadStart : public Quorix::Framework::IEvent {
public:
    float amount() const { return _amount; }
    const Engine::Vector3& startPosition() const { return _startPosition; }

protected:
    CurrencySpreadStart(float amount, Engine::Vector3 startPosition)
        : _amount(amount), _startPosition(startPosition) {}

private:
    float _amount;
    Engine::Vector3 _startPosition;
};

}  // namespace Game
