#pragma once

#include <string>

namespace Platform {

// The reward a rewarded ad reports when it has run to its end.
struct AdReward {
    std::string label;
    int amount = 0;
};

}  // namespace Platform
