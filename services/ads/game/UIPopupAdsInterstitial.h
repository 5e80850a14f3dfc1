#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/ads/game/AdsInterPlacement.h"

namespace Quorix::Framework {
class UIPopupBehaviour;
}

namespace Quorix::Sdk {

// Beside a popup: asks for an interstitial at its placement every time the popup starts closing.
class UIPopupAdsInterstitial final : public Engine::Component {
public:
    AdsInterPlacement placement() const { return _placement; }
    void SetPlacement(AdsInterPlacement placement) { _placement = placement; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    AdsInterPlacement _placement = AdsInterPlacement::Unset;
    Engine::Ref<Framework::UIPopupBehaviour> _popup;
    int _closeListener = 0;
};

}  // namespace Quorix::Sdk
