/*
 * Numbers the ad types that QuorixSdk::LogAds writes as text.
 */
#pragma once

namespace Quorix::Sdk {

enum class GameLoggerAdsType { INTERSTITIAL = 0, REWARDED = 1, REWARDED_INTER = 2, OPEN_ADS = 3 };

}  // namespace Quorix::Sdk
