#pragma once

#include "framework/events/IEvent.h"

namespace Game {

// Enemies regain health at the given rate.
struct EventHealingEnemies final : Quorix::Framework::IEvent {
    explicit EventHealingEnemies(float healingPerSecond) : HealingPerSecond(healingPerSecond) {}

    float HealingPerSecond;
};

}  // namespace Game
