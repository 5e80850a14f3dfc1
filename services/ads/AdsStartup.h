#pragma once

#include "framework/data/QValue.h"

namespace Quorix::Sdk {

// What the application's start runs for ads, once: the saved first-launch time and play count, the
// service configuration, the ads facade (which starts the ad network), the facade following the
// saved interstitial-suppression flag, and the ads helper following remote configuration loads. A
// broken service configuration leaves the facade unstarted (every ad reports "not ready"). Later
// calls do nothing.
class AdsStartup {
public:
    AdsStartup() = delete;

    static void Run(Framework::QValue<bool>& removeAdsFlag);

private:
    static inline bool s_ran = false;
};

}  // namespace Quorix::Sdk
