/*
 * Drives one full-screen ad through its states and reports each step to the listeners of its
 * format. `Load` starts a timer whose end decides the outcome; `Show` hands an `AdOverlay` a set
 * of callbacks, and the overlay's close brings the unit back to idle through `Closed`. The state
 * changes before listeners are told, so one that calls back into the unit finds it up to date.
 */
#include "platform/ads/FullscreenAdUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/view/AdOverlay.h"

namespace Platform {
namespace {

double RevenueOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return 0.012;
        case AdFormat::AppOpen:
            return 0.006;
        default:
            return 0.008;
    }
}

}  // namespace

FullscreenAdUnit::FullscreenAdUnit(AdFormat format, std::string adUnitId, AdCallbacks& callbacks)
    : _format(format), _adUnitId(std::move(adUnitId)), _callbacks(callbacks) {}

FullscreenAdUnit::~FullscreenAdUnit() {
    // The timer and the overlay both hold `this` in their callbacks, so both are stopped before
    // the members go.
    _loadTimer.Kill();
    if (AdOverlay* overlay = _overlay.get()) overlay->Dismiss();
}

AdInfo FullscreenAdUnit::Info(const std::string& placement) const {
    return {std::string(AdNetwork::kNetworkName), _adUnitId, std::string(AdFormatName(_format)), placement,
            RevenueOf(_format)};
}

void FullscreenAdUnit::Load() {
    if (_state != State::Idle) return;
    _state = State::Loading;
    _loadTimer = Engine::Tweens::DelayedCall(AdNetwork::settings().loadSeconds, [this] { FinishLoad(); });
}

void FullscreenAdUnit::FinishLoad() {
    // Idle already here, so a load-failed listener can call `Load` at once; in the loading state
    // that call would be ignored.
    _state = State::Idle;
    AdErrorInfo error;
    // Checked when the load ends, not when it starts, so an SDK initialised during the wait is in
    // time.
    if (!AdNetwork::isInitialized()) {
        error = {AdErrorCode::SdkNotInitialized, "the SDK is not initialised"};
    } else if (_adUnitId.empty()) {
        error = {AdErrorCode::InvalidAdUnitId, "no ad unit id"};
    } else if (Engine::Random::value() < AdNetwork::settings().fillRate) {
        _state = State::Ready;
        _callbacks.onAdLoaded.Invoke(_adUnitId, Info({}));
        return;
    } else {
        error = {AdErrorCode::NoFill, "no ad to show"};
    }
    _callbacks.onAdLoadFailed.Invoke(_adUnitId, error);
}

void FullscreenAdUnit::Show(const std::string& placement, bool blocked) {
    if (_state != State::Ready)
        return FailDisplay(AdErrorCode::FullscreenAdNotReady, "no ad loaded", placement);
    // The ad stays ready here and can be shown after the other one closes, unlike after the failed
    // draw below.
    if (blocked)
        return FailDisplay(AdErrorCode::FullscreenAdAlreadyShowing, "another ad is on screen", placement);
    if (Engine::Random::value() < AdNetwork::settings().displayFailRate) {
        _state = State::Idle;  // the ad is spent
        return FailDisplay(AdErrorCode::AdDisplayFailed, "the ad could not be displayed", placement);
    }
    _state = State::Showing;
    AdOverlay::Listener listener;
    // `placement` is copied into each callback, because the string passed in may be gone by the
    // time of a tap or close.
    listener.clicked = [this, placement] { _callbacks.onAdClicked.Invoke(_adUnitId, Info(placement)); };
    if (_format == AdFormat::Rewarded)
        listener.earned = [this, placement] {
            _callbacks.onAdReceivedReward.Invoke(_adUnitId, AdReward{"reward", 1}, Info(placement));
        };
    listener.closed = [this, placement] { Closed(placement); };
    _overlay = AdOverlay::Show(_format, _adUnitId, AdNetwork::settings(), std::move(listener));
    const AdInfo info = Info(placement);
    _callbacks.onAdDisplayed.Invoke(_adUnitId, info);
    _callbacks.onAdRevenuePaid.Invoke(_adUnitId, info);
}

void FullscreenAdUnit::FailDisplay(AdErrorCode code, const std::string& message,
                                   const std::string& placement) {
    _callbacks.onAdDisplayFailed.Invoke(_adUnitId, AdErrorInfo{code, message}, Info(placement));
}

void FullscreenAdUnit::Closed(const std::string& placement) {
    _state = State::Idle;
    _overlay.Reset();
    _callbacks.onAdHidden.Invoke(_adUnitId, Info(placement));
}

}  // namespace Platform
