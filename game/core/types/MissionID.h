#pragma once

#include <cstdint>

namespace Game {

// Saved as the key of each mission's progress, so the numbers never change.
enum class MissionID : std::int32_t {
    Play_5_Level = 101,
    Play_10_Level = 102,
    Play_15_Level = 103,
    Use_5_Booster = 201,
    Watch_2_Ads = 302,
    Kill_50_Enemies = 401,
    Kill_100_Enemies = 402,
    Complete_All = 10001,
};

}  // namespace Game
