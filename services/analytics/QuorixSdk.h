#pragma once

#include <cstdint>
#include <string_view>

#include "services/analytics/GameLoggerAdsState.h"
#include "services/analytics/GameLoggerAdsType.h"
#include "services/analytics/GameLoggerLevelPlayState.h"
#include "services/analytics/KeyValues.h"

namespace Quorix::Sdk {

// The analytics facade, the device facts every record carries and the service boot. Level plays and
// ad shows become one log-server record each (at most one of a kind per kMinSecondsBetweenRecords);
// three of the ad facts also go to the analytics and attribution services. Nothing is sent before
// the boot completed. Main thread only.
class QuorixSdk {
public:
    static constexpr const char* kPrefTimeFirstOpen = "pref_time_first_open";
    static constexpr const char* kPrefCountPlay = "pref_count_play";
    static constexpr double kMinSecondsBetweenRecords = 3.0;

    QuorixSdk() = delete;

    // Seconds since 1970 (UTC) of the first launch on this device.
    static std::int64_t timeFirstOpen() { return s_timeFirstOpen; }
    // Level plays started on this device.
    static int countPlay() { return s_countPlay; }
    // The service boot has completed; until then no record is sent.
    static bool isInitialized() { return s_isInitialized; }
    // A/B test group, -1 for none; part of the log server's version code.
    static int abTestId() { return s_abTestId; }
    static void SetAbTestId(int abTestId) { s_abTestId = abTestId; }

    // The start-up hook: the saved first-launch time and play count, then, only when the process
    // started in the splash scene, the service configuration, log client, attribution, remote
    // configuration and ads, in that order. A broken configuration or missing attribution tokens
    // stop the boot at that step, with the error logged.
    static void RuntimeInit();

    // Reads the first-launch time (writing the current time on the very first launch) and the play
    // count from the preference store.
    static void LoadSavedValues();

    // Whole seconds of wall-clock time since the first launch.
    static std::int64_t SecondsSinceFirstOpen();

    // A level play started (the play count grows even before the boot) or ended.
    static void LogPlay(GameLoggerLevelPlayState state, const KeyValues& keyValues);
    // One ad show or outcome; called only by the ads facade.
    static void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement,
                       const KeyValues& keyValues);
    // A free-form record; not throttled.
    static void LogEvent(std::string_view eventName, const KeyValues& keyValues);

    // Tests: back to a process that has not booted.
    static void Reset();

private:
    static inline std::int64_t s_timeFirstOpen = 0;
    static inline int s_countPlay = 0;
    static inline bool s_isInitialized = false;
    static inline int s_abTestId = -1;
    static inline double s_lastTimeLogAds = 0;
    static inline double s_lastTimeLogPlay = 0;
};

}  // namespace Quorix::Sdk
