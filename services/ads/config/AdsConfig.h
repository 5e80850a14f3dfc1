#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace Quorix::Sdk {

// Ad pacing, tuned remotely. Times are seconds; "since first launch" is wall-clock time.
struct AdsConfig {
    float timeStartToShowBanner = 0.f;   // since first launch
    float timeStartToShowAppOpen = 0.f;  // since first launch
    float levelStartToShowBanner = 0.f;
    float levelStartToShowAppOpen = 0.f;
    bool showAppOpenFirst = false;  // show the first app-open ad that loads after launch
    float levelStartToShowInterstitial = 0.f;
    // Gap between interstitials, one per tier of listTimeStartToShowInterstitial.
    std::vector<float> listTimeBetweenShowInterstitial{40.f, 22.f};
    // Since first launch: the first entry is when interstitials start, each entry starts a tier.
    std::vector<float> listTimeStartToShowInterstitial{60.f, 300.f};

    // Members of `value` override the defaults (a list replaces the whole default list); throws
    // JsonFieldError on a member of another type.
    static AdsConfig FromJson(const nlohmann::json& value);
};

}  // namespace Quorix::Sdk
