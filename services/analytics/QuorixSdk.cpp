/*
 * Boots the services in order and turns game events into log-server records. RuntimeInit loads the
 * saved values, starts each service and sets s_isInitialized last; the logging methods test that
 * flag before sending. Each of them copies the caller's key-value list, appends its own pairs and
 * hands the result to QuorixLog. LogPlay and LogAds keep separate time stamps, so a record of one
 * kind does not hold back the other.
 */
#include "services/analytics/QuorixSdk.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/remote/RemoteConfigService.h"
#include "services/ads/QuorixAdsSdk.h"
#include "services/analytics/AttributionManager.h"
#include "services/boot/AppUtils.h"
#include "services/boot/QuorixConfig.h"
#include "services/boot/ServiceEndpoint.h"
#include "services/boot/SplashScene.h"
#include "services/log/QuorixLog.h"
#include "services/remote/RemoteServiceManager.h"

namespace Quorix::Sdk {
namespace {

// The saved text as a whole number of seconds; a broken value counts as never saved.
std::int64_t ParseSeconds(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" stops early, empty text and overflow set an error,
    // and a negative value is refused. A saved "0" passes and also means that no time is stored.
    if (error == std::errc() && end == text.data() + text.size() && value >= 0) return value;
    Engine::Log::Error(std::string("QuorixSdk: saved ") + QuorixSdk::kPrefTimeFirstOpen + " \"" + text +
                       "\" is not a time; taking this launch as the first");
    return 0;
}

// An enumeration value as the records name it: its member name, first character upper-cased.
const char* Name(GameLoggerLevelPlayState s) {
    switch (s) {
        case GameLoggerLevelPlayState::PLAY: return "PLAY";
        case GameLoggerLevelPlayState::WIN: return "WIN";
        case GameLoggerLevelPlayState::LOSE: return "LOSE";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new enumerator is not handled.
    return "";
}
const char* Name(GameLoggerAdsType t) {
    switch (t) {
        case GameLoggerAdsType::INTERSTITIAL: return "INTERSTITIAL";
        case GameLoggerAdsType::REWARDED: return "REWARDED";
        case GameLoggerAdsType::REWARDED_INTER: return "REWARDED_INTER";
        case GameLoggerAdsType::OPEN_ADS: return "OPEN_ADS";
    }
    return "";
}
const char* Name(GameLoggerAdsState s) {
    switch (s) {
        case GameLoggerAdsState::SHOW: return "SHOW";
        case GameLoggerAdsState::COMPLETE: return "COMPLETE";
        case GameLoggerAdsState::FAIL: return "FAIL";
    }
    return "";
}

// True, with the stamp moved on, when the last record of its kind is old enough.
bool Throttle(double& lastTime) {
    const double now = Engine::Time::unscaledTime();
    // The stamp moves only when a record is accepted. With one accepted at 10.0, a call at 12.5 is
    // refused and one at 13.0 passes, so steady refused calls cannot postpone the next record.
    if (now - lastTime < QuorixSdk::kMinSecondsBetweenRecords) return false;
    lastTime = now;
    return true;
}

}  // namespace

void QuorixSdk::RuntimeInit() {
    Engine::Log::Info("Quorix SDK RuntimeInit");
    // Comes before any early return, so the play count and first-launch time are available even
    // when no service starts.
    LoadSavedValues();
    if (!SplashScene::isInitialized()) return;  // started straight in a scene: no services in this process
    if (!QuorixConfig::Init()) return;
    QuorixLog::Init();
    if (!AttributionManager::Init()) return;
    // The server address is set before RemoteServiceManager starts.
    Platform::RemoteConfigService::SetServerUrl(ServiceEndpoint::BaseUrl());
    RemoteServiceManager::Init();
    QuorixAdsSdk::InitAds();
    // Set only after every step has run, so records logged during the boot, or after a failed one,
    // are dropped.
    s_isInitialized = true;
}

// The first-launch time and play count keep their values; the next RuntimeInit reads them from the
// preferences again.
void QuorixSdk::Reset() {
    s_isInitialized = false;
    s_abTestId = -1;
    s_lastTimeLogAds = s_lastTimeLogPlay = 0;
}

void QuorixSdk::LogPlay(GameLoggerLevelPlayState state, const KeyValues& keyValues) {
    // Counted and saved before the checks below, so a play whose record is dropped still counts.
    if (state == GameLoggerLevelPlayState::PLAY) {
        ++s_countPlay;
        Engine::PlayerPrefs::SetInt(kPrefCountPlay, s_countPlay);
        Engine::PlayerPrefs::Save();
    }
    // The boot check comes first, so a call before the boot does not use up the time stamp.
    if (!s_isInitialized || !Throttle(s_lastTimeLogPlay)) return;
    KeyValues list = keyValues;
    // Keys and values alternate. Texts are wrapped in std::string because a bare literal may
    // select the variant's bool under the original C++17 rules. A fifth play start adds countPlay,
    // 5, state, PLAY.
    list.insert(list.end(), {std::string("countPlay"), s_countPlay, std::string("state"), std::string(Name(state))});
    QuorixLog::Log("log_play", list);
}

void QuorixSdk::LogEvent(std::string_view eventName, const KeyValues& keyValues) {
    if (!s_isInitialized) return;
    KeyValues list = keyValues;
    list.insert(list.end(), {std::string("eventName"), std::string(eventName), std::string("countPlay"), s_countPlay});
    QuorixLog::Log("log_evt", list);
}

void QuorixSdk::LoadSavedValues() {
    using Engine::PlayerPrefs;
    s_timeFirstOpen = ParseSeconds(PlayerPrefs::GetString(kPrefTimeFirstOpen, "0"));
    // Zero covers both a missing and an unreadable value. Writing the current time back means an
    // unreadable value is reported once, not on every launch.
    if (s_timeFirstOpen == 0) {
        s_timeFirstOpen = AppUtils::CurrentTimeSeconds();
        PlayerPrefs::SetString(kPrefTimeFirstOpen, std::to_string(s_timeFirstOpen));
        PlayerPrefs::Save();
    }
    s_countPlay = PlayerPrefs::GetInt(kPrefCountPlay, 0);
}

std::int64_t QuorixSdk::SecondsSinceFirstOpen() {
    // Needs LoadSavedValues first; until then the start is 0 and the result is the time since
    // 1970. It can be negative if the device clock is set back.
    return AppUtils::CurrentTimeSeconds() - s_timeFirstOpen;
}

void QuorixSdk::LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement,
                       const KeyValues& keyValues) {
    // Records from before the service boot are dropped, not queued.
    if (!s_isInitialized || !Throttle(s_lastTimeLogAds)) return;
    KeyValues list = keyValues;
    list.insert(list.end(), {std::string("type"), std::string(Name(adsType)), std::string("state"),
                             std::string(Name(state)), std::string("placement"), std::string(placement),
                             std::string("countPlay"), s_countPlay});
    QuorixLog::Log("log_ads", list);
    using T = GameLoggerAdsType;
    using S = GameLoggerAdsState;
    // Only these three combinations are forwarded; other types and the FAIL state end with the log
    // record. Forwarding sits behind the same checks as the record.
    if (adsType == T::INTERSTITIAL && state == S::SHOW) {
        RemoteServiceManager::Log("ad_show_interstitial");
        AttributionManager::ShowInterstitial();
    } else if (adsType == T::REWARDED && state == S::SHOW) {
        RemoteServiceManager::Log("ad_show_rewarded");
        AttributionManager::ShowRewarded();
    } else if (adsType == T::REWARDED && state == S::COMPLETE) {
        RemoteServiceManager::Log("ad_complete_rewarded");
        AttributionManager::CompleteRewarded();
    }
}

}  // namespace Quorix::Sdk
