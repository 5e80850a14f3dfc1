/*
 * Numbers the ad states that QuorixSdk::LogAds writes as text.
 */
#pragma once

namespace Quorix::Sdk {

enum class GameLoggerAdsState { SHOW = 0, COMPLETE = 1, FAIL = 2 };

}  // namespace Quorix::Sdk
