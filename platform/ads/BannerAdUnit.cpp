/*
 * Runs one banner from its constructor, which makes the strip and starts the only load. Loading
 * and showing can come in either order; `PayIfDisplayed` is called after both, so the revenue is
 * reported when the second of them happens.
 */
#include "platform/ads/BannerAdUnit.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "platform/ads/AdFormat.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/view/BannerView.h"

namespace Platform {
namespace {
constexpr double kBannerRevenue = 0.0004;
}  // namespace

BannerAdUnit::BannerAdUnit(std::string adUnitId, BannerPosition position, Engine::Vector2 size,
                           AdCallbacks& callbacks)
    : _adUnitId(std::move(adUnitId)), _callbacks(callbacks) {
    _view = BannerView::Create(_adUnitId, position, size,
                               [this] { _callbacks.onAdClicked.Invoke(_adUnitId, Info()); });
    _loadTimer = Engine::Tweens::DelayedCall(AdNetwork::settings().loadSeconds, [this] { FinishLoad(); });
}

BannerAdUnit::~BannerAdUnit() {
    // The timer's callback holds `this`, so it must not fire once the unit is gone.
    _loadTimer.Kill();
    if (BannerView* view = _view.get()) view->Dismiss();
}

AdInfo BannerAdUnit::Info() const {
    return {std::string(AdNetwork::kNetworkName),
            _adUnitId,
            std::string(AdFormatName(AdFormat::Banner)),
            {},
            kBannerRevenue};
}

void BannerAdUnit::FinishLoad() {
    // A draw of 0.4 fills at a rate of 0.5 and fails at 0.25. A banner that fails gets no second
    // try.
    if (Engine::Random::value() >= AdNetwork::settings().fillRate) {
        _callbacks.onAdLoadFailed.Invoke(_adUnitId, AdErrorInfo{AdErrorCode::NoFill, "no banner to show"});
        return;
    }
    _loaded = true;
    if (BannerView* view = _view.get()) view->SetLoaded(true);
    _callbacks.onAdLoaded.Invoke(_adUnitId, Info());
    // If a listener called `Show` just above, the revenue has already gone out and `_paid` makes
    // this call do nothing.
    PayIfDisplayed();
}

void BannerAdUnit::Show() {
    if (BannerView* view = _view.get()) view->SetVisible(true);
    PayIfDisplayed();
}

void BannerAdUnit::Hide() {
    if (BannerView* view = _view.get()) view->SetVisible(false);
}

bool BannerAdUnit::isShown() const {
    BannerView* view = _view.get();
    return view && view->visible();
}

void BannerAdUnit::SetBackgroundColor(Engine::Color color) {
    if (BannerView* view = _view.get()) view->SetBackgroundColor(color);
}

void BannerAdUnit::PayIfDisplayed() {
    if (_paid || !_loaded || !isShown()) return;
    _paid = true;
    _callbacks.onAdRevenuePaid.Invoke(_adUnitId, Info());
}

}  // namespace Platform
