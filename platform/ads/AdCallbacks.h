#pragma once

#include <string>

#include "engine/app/ListenerList.h"
#include "platform/ads/AdErrorInfo.h"
#include "platform/ads/AdInfo.h"
#include "platform/ads/AdReward.h"

namespace Platform {

// The notifications of one ad format. Each one names the ad unit first. Everything is raised on the
// main thread; banners raise only loaded, load-failed, clicked and revenue-paid.
struct AdCallbacks {
    using Unit = const std::string&;

    Engine::ListenerList<Unit, const AdInfo&> onAdLoaded;
    Engine::ListenerList<Unit, const AdErrorInfo&> onAdLoadFailed;
    Engine::ListenerList<Unit, const AdErrorInfo&, const AdInfo&> onAdDisplayFailed;
    Engine::ListenerList<Unit, const AdInfo&> onAdDisplayed;
    Engine::ListenerList<Unit, const AdInfo&> onAdClicked;
    Engine::ListenerList<Unit, const AdInfo&> onAdHidden;
    Engine::ListenerList<Unit, const AdReward&, const AdInfo&> onAdReceivedReward;
    Engine::ListenerList<Unit, const AdInfo&> onAdRevenuePaid;

    // Drops every listener; ids already handed out are never reused.
    void Clear() {
        onAdLoaded.Clear();
        onAdLoadFailed.Clear();
        onAdDisplayFailed.Clear();
        onAdDisplayed.Clear();
        onAdClicked.Clear();
        onAdHidden.Clear();
        onAdReceivedReward.Clear();
        onAdRevenuePaid.Clear();
    }
};

}  // namespace Platform
