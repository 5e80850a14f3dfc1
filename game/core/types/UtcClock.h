#pragma once

#include <chrono>
#include <optional>

#include "engine/core/Engine.h"
#include "game/core/types/UtcTime.h"

namespace Game {

// The wall clock that the game's real-time waits (daily reward) read. Tests and tools freeze it at a
// moment of their choosing and move it on; a torn-down world runs on the system clock again.
class UtcClock {
public:
    UtcClock() = delete;

    static DateTime Now() { return s_frozen ? *s_frozen : UtcTime::Now(); }

    static void Freeze(DateTime now) {
        static const bool s_hooked = [] {
            Engine::Engine::AddShutdownHook([] { s_frozen.reset(); });
            return true;
        }();
        (void)s_hooked;
        s_frozen = now;
    }
    // Moves a frozen clock on (or back, with a negative step); nothing for the system clock.
    static void Advance(std::chrono::seconds step) {
        if (s_frozen) *s_frozen += step;
    }
    static void Release() { s_frozen.reset(); }

private:
    static inline std::optional<DateTime> s_frozen;
};

}  // namespace Game
