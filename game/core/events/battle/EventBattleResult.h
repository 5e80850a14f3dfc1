#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// The battle is over.
class EventBattleResult final : public Quorix::Framework::IEvent {
public:
    explicit EventBattleResult(bool isWin) : _isWin(isWin) {}

    bool isWin() const { return _isWin; }

private:
    bool _isWin;
};

}  // namespace Game
