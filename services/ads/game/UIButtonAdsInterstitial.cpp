/*
 * Lets the base button handle the click first, then passes the placement to AdsHelper without a
 * callback.
 */
#include "services/ads/game/UIButtonAdsInterstitial.h"

#include "services/ads/game/AdsHelper.h"

namespace Quorix::Sdk {

void UIButtonAdsInterstitial::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    AdsHelper::ShowInterstitial(_placement);
}

}  // namespace Quorix::Sdk
