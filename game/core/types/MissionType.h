#pragma once

#include <cstdint>

namespace Game {

// What a mission counts.
enum class MissionType : std::int32_t {
    Pass_Level = 0,
    Use_Booster = 1,
    Watch_Ads = 2,
    Kill_Enemy = 3,
    Complete_All = 4,
};

}  // namespace Game
