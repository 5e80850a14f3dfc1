#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Quorix::Sdk {

// The level from which each rewarded placement shows an ad, tuned remotely. Before it the reward is
// granted without an ad.
struct AdsRewardConfig {
    struct Config {
        std::string placement;  // an AdsRewardPlacement member name, case-sensitive
        int minLevel = 0;       // one-based
    };

    std::vector<Config> configs;

    // Throws JsonFieldError when `value` or an entry has members of another type.
    static AdsRewardConfig FromJson(const nlohmann::json& value);
};

}  // namespace Quorix::Sdk
