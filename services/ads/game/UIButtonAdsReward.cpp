#include "services/ads/game/UIButtonAdsReward.h"

#include "engine/core/Ref.h"
#include "services/ads/game/AdsGameLink.h"
#include "services/ads/game/AdsHelper.h"

namespace Quorix::Sdk {

void UIButtonAdsReward::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    if (isSkip()) {
        // A grant without an ad request still counts as a watched ad.
        AdsGameLink::eventAdWatched.Invoke();
        HandleRewarded(true);
        return;
    }
    // The ad may end after the button is gone (its scene unloaded); then the outcome has no one to go to.
    AdsHelper::ShowRewarded(
        [self = Engine::Ref<UIButtonAdsReward>(this)](bool isRewarded) {
            if (UIButtonAdsReward* button = self.get()) button->HandleRewarded(isRewarded);
        },
        _placement);
}

void UIButtonAdsReward::HandleRewarded(bool isRewarded) {
    eventReward.Invoke(isRewarded);
}

}  // namespace Quorix::Sdk
