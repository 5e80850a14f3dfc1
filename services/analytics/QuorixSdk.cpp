#include "services/analytics/QuorixSdk.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/boot/AppUtils.h"

namespace Quorix::Sdk {
namespace {

// The saved text as a whole number of seconds; a broken value counts as never saved.
std::int64_t ParseSeconds(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= 0) return value;
    Engine::Log::Error(std::string("QuorixSdk: saved ") + QuorixSdk::kPrefTimeFirstOpen + " \"" + text +
                       "\" is not a time; taking this launch as the first");
    return 0;
}

}  // namespace

void QuorixSdk::LoadSavedValues() {
    using Engine::PlayerPrefs;
    s_timeFirstOpen = ParseSeconds(PlayerPrefs::GetString(kPrefTimeFirstOpen, "0"));
    if (s_timeFirstOpen == 0) {
        s_timeFirstOpen = AppUtils::CurrentTimeSeconds();
        PlayerPrefs::SetString(kPrefTimeFirstOpen, std::to_string(s_timeFirstOpen));
        PlayerPrefs::Save();
    }
    s_countPlay = PlayerPrefs::GetInt(kPrefCountPlay, 0);
}

std::int64_t QuorixSdk::SecondsSinceFirstOpen() {
    return AppUtils::CurrentTimeSeconds() - s_timeFirstOpen;
}

void QuorixSdk::LogAds(GameLoggerAdsType, GameLoggerAdsState, std::string_view, const KeyValues&) {
    if (!s_isInitialized) return;  // records from before the service boot are dropped, not queued
    // Sending the log-server record and the analytics events belongs here, with the log-server client.
}

}  // namespace Quorix::Sdk
