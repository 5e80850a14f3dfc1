#pragma once

#include "engine/app/ListenerList.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "services/ads/game/AdsRewardPlacement.h"

namespace Quorix::Sdk {

// A button that plays a rewarded ad for its placement and reports the outcome through eventReward;
// a grant also counts as a watched ad (AdsGameLink::eventAdWatched, raised by AdsHelper::ShowRewarded).
class UIButtonAdsReward : public Framework::UIButtonBase {
public:
    AdsRewardPlacement placement() const { return _placement; }
    void SetPlacement(AdsRewardPlacement placement) { _placement = placement; }

    Engine::ListenerList<bool> eventReward;

protected:
    // Derived buttons that grant without an ad say so here.
    virtual bool isSkip() const { return false; }
    void Button_OnClick() override;
    virtual void HandleRewarded(bool isRewarded);

private:
    AdsRewardPlacement _placement = AdsRewardPlacement::Unset;
};

}  // namespace Quorix::Sdk
