/*
 * Runs the ads start-up steps in a fixed order, behind a flag.
 */
#include "services/ads/AdsStartup.h"

#include "services/ads/QuorixAdsSdk.h"
#include "services/ads/game/AdsHelper.h"
#include "services/analytics/QuorixSdk.h"
#include "services/boot/QuorixConfig.h"

namespace Quorix::Sdk {

void AdsStartup::Run(Framework::QValue<bool>& removeAdsFlag) {
    if (s_ran) return;
    s_ran = true;
    // InitAds leaves the remove-ads flag alone, so the value bound here still holds afterwards.
    QuorixAdsSdk::BindRemoveAds(removeAdsFlag);
    AdsHelper::RuntimeInit();
    QuorixSdk::LoadSavedValues();
    if (QuorixConfig::Init()) QuorixAdsSdk::InitAds();
}

}  // namespace Quorix::Sdk
