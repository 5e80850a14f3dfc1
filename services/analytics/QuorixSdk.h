#pragma once

#include <cstdint>
#include <string_view>

#include "services/analytics/GameLoggerAdsState.h"
#include "services/analytics/GameLoggerAdsType.h"
#include "services/analytics/KeyValues.h"

namespace Quorix::Sdk {

// The analytics facade and the device facts every record carries. Main thread only.
class QuorixSdk {
public:
    static constexpr const char* kPrefTimeFirstOpen = "pref_time_first_open";
    static constexpr const char* kPrefCountPlay = "pref_count_play";

    QuorixSdk() = delete;

    // Seconds since 1970 (UTC) of the first launch on this device.
    static std::int64_t timeFirstOpen() { return s_timeFirstOpen; }
    // Level plays started on this device.
    static int countPlay() { return s_countPlay; }
    // The service boot has completed; until then no record is sent.
    static bool isInitialized() { return s_isInitialized; }

    // Reads the first-launch time (writing the current time on the very first launch) and the play
    // count from the preference store.
    static void LoadSavedValues();

    // Whole seconds of wall-clock time since the first launch.
    static std::int64_t SecondsSinceFirstOpen();

    // One ad show or outcome; called only by the ads facade.
    static void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement,
                       const KeyValues& keyValues);

private:
    static inline std::int64_t s_timeFirstOpen = 0;
    static inline int s_countPlay = 0;
    static inline bool s_isInitialized = false;
};

}  // namespace Quorix::Sdk
