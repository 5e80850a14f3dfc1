#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "platform/ads/AdCallbacks.h"
#include "platform/ads/BannerPosition.h"

namespace Platform {

class BannerView;

// One banner ad unit: created hidden, loads once (at the configured time and fill rate) and draws its
// strip while shown. A displayed banner pays once per load.
class BannerAdUnit {
public:
    BannerAdUnit(std::string adUnitId, BannerPosition position, Engine::Vector2 size, AdCallbacks& callbacks);
    // Takes the strip away without a notification.
    ~BannerAdUnit();
    BannerAdUnit(const BannerAdUnit&) = delete;
    BannerAdUnit& operator=(const BannerAdUnit&) = delete;

    void Show();
    void Hide();
    void SetBackgroundColor(Engine::Color color);
    bool isShown() const;
    bool isLoaded() const { return _loaded; }

private:
    AdInfo Info() const;
    void FinishLoad();
    void PayIfDisplayed();

    std::string _adUnitId;
    AdCallbacks& _callbacks;
    Engine::Ref<BannerView> _view;
    Engine::Tween _loadTimer;
    bool _loaded = false;
    bool _paid = false;
};

}  // namespace Platform
