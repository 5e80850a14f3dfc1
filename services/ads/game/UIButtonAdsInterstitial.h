#pragma once

#include "framework/popup/widget/UIButtonBase.h"
#include "services/ads/game/AdsInterPlacement.h"

namespace Quorix::Sdk {

// A button that asks for an interstitial at its placement whenever it is pressed.
class UIButtonAdsInterstitial final : public Framework::UIButtonBase {
public:
    AdsInterPlacement placement() const { return _placement; }
    void SetPlacement(AdsInterPlacement placement) { _placement = placement; }

protected:
    void Button_OnClick() override;

private:
    AdsInterPlacement _placement = AdsInterPlacement::Unset;
};

}  // namespace Quorix::Sdk
