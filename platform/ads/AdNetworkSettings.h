#pragma once

namespace Platform {

// How the test network behaves. Every time is real (unscaled) seconds.
struct AdNetworkSettings {
    float loadSeconds = 1.f;          // how long a load takes
    float fillRate = 1.f;             // share of loads that fill, 0 to 1
    float displayFailRate = 0.f;      // share of shows that fail to display, 0 to 1
    float closeButtonSeconds = 3.f;   // when a full-screen ad shows its close button
    float interstitialSeconds = 5.f;  // how long an interstitial or app-open ad runs
    float rewardedSeconds = 8.f;      // the countdown a rewarded ad must run to earn its reward

    bool operator==(const AdNetworkSettings&) const = default;
};

}  // namespace Platform
