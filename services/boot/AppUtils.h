#pragma once

#include <cstdint>

namespace Quorix::Sdk {

// Wall-clock time, as the services count it.
class AppUtils {
public:
    using Clock = std::int64_t (*)();

    AppUtils() = delete;

    // Whole milliseconds since 1970-01-01 00:00 UTC.
    static std::int64_t CurrentTimeMiliseconds();
    // CurrentTimeMiliseconds() / 1000, rounded down.
    static std::int64_t CurrentTimeSeconds() { return CurrentTimeMiliseconds() / 1000; }

    // Tests pin the wall clock (milliseconds); nullptr goes back to the system clock.
    static void SetClock(Clock clock) { s_clock = clock; }

private:
    static inline Clock s_clock = nullptr;
};

}  // namespace Quorix::Sdk
