#pragma once

#include <string>

namespace Platform {

// What every notification carries about the ad it concerns.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string adFormat;
    std::string placement;
    double revenue = 0.0;  // US dollars
};

}  // namespace Platform
