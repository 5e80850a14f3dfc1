#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Game {

// Saved times are ticks: 100-nanosecond intervals since 0001-01-01 00:00, written in UTC.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::sys_time<Ticks>;

class UtcTime {
public:
    UtcTime() = delete;

    // Ticks of 1970-01-01, the system clock's epoch.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    static DateTime Now() { return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()); }
    static constexpr DateTime FromTicks(std::int64_t ticks) {
        return DateTime(Ticks(ticks - kUnixEpochTicks));
    }
    static constexpr std::int64_t ToTicks(DateTime time) {
        return time.time_since_epoch().count() + kUnixEpochTicks;
    }
    // Midnight (UTC) of the day the time falls on.
    static constexpr DateTime Date(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
};

}  // namespace Game
