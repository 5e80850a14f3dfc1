#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "platform/ads/AdCallbacks.h"
#include "platform/ads/AdErrorCode.h"
#include "platform/ads/AdFormat.h"

namespace Platform {

class AdOverlay;

// One interstitial, rewarded or app-open ad unit of the test network: idle → loading → ready →
// showing → idle. A load takes the configured time and fills at the configured rate; a show may
// fail to display at the configured rate, which uses the ad up.
class FullscreenAdUnit {
public:
    enum class State { Idle, Loading, Ready, Showing };

    FullscreenAdUnit(AdFormat format, std::string adUnitId, AdCallbacks& callbacks);
    // Stops a pending load and takes a showing ad away without a notification.
    ~FullscreenAdUnit();
    FullscreenAdUnit(const FullscreenAdUnit&) = delete;
    FullscreenAdUnit& operator=(const FullscreenAdUnit&) = delete;

    State state() const { return _state; }
    bool isReady() const { return _state == State::Ready; }
    bool isShowing() const { return _state == State::Showing; }
    AdOverlay* overlay() const { return _overlay.get(); }

    // Nothing while it loads, holds an ad or shows one.
    void Load();
    // `blocked`: another full-screen ad is on screen, so this one cannot display.
    void Show(const std::string& placement, bool blocked);

private:
    AdInfo Info(const std::string& placement) const;
    void FinishLoad();
    void FailDisplay(AdErrorCode code, const std::string& message, const std::string& placement);
    void Closed(const std::string& placement);

    AdFormat _format;
    std::string _adUnitId;
    AdCallbacks& _callbacks;
    State _state = State::Idle;
    Engine::Tween _loadTimer;
    Engine::Ref<AdOverlay> _overlay;
};

}  // namespace Platform
