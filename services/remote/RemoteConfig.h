#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "services/ads/config/AdsConfig.h"
#include "services/ads/config/AdsRewardConfig.h"
#include "services/remote/BattleResultFactor.h"

namespace Quorix::Sdk {

// The remotely tuned values. The text fields are what the remote service holds (its keys are their
// names); DecodeData turns the JSON texts and the block list into the typed records beside them.
// Until a load replaces CONFIG, every reader sees these defaults. Main thread only.
struct RemoteConfig {
    int appVersion = 0;
    std::string adsConfigStr;
    std::optional<AdsConfig> adsConfig = AdsConfig{};  // absent: no pacing record at all
    std::string blockAdsStr = "test1,test2";
    std::set<std::string, std::less<>> setBlockAds;  // filled by DecodeData only
    std::string adsRewardConfigStr;
    std::optional<AdsRewardConfig> adsRewardConfig;
    int waveConfigVersion = 0;
    std::string battleResultFactorStr;
    BattleResultFactor battleResultFactor;

    // The current record; a load assigns a new one.
    static RemoteConfig& CONFIG();

    // A fresh record (the defaults) with every value whose key names a text or number field set, as
    // a JSON reader fills a record from an object of texts; other keys are ignored. Nothing, with
    // `error` set, when a number field's text is not a whole number: the whole load fails then.
    static std::optional<RemoteConfig> FromValues(const std::map<std::string, std::string>& values, std::string& error);
    // The remote fields (texts and numbers), for the load's log line.
    nlohmann::json ToJson() const;

    // Decodes each non-empty text into its record, each on its own: a text that is not JSON, or
    // JSON of the wrong shape, logs the error and leaves that record at its fallback.
    void DecodeData();

    bool IsBlockAds(std::string_view placement) const { return setBlockAds.contains(placement); }
    bool IsShowAppOpenFirst() const { return adsConfig && adsConfig->showAppOpenFirst; }
    float GetTimeStartToShowBanner() const { return adsConfig ? adsConfig->timeStartToShowBanner : 0.f; }
    float GetTimeStartToShowAppOpen() const { return adsConfig ? adsConfig->timeStartToShowAppOpen : 0.f; }
    // Seconds after the first launch before the first interstitial.
    float GetTimeStartToShowInterstitial() const;
    // Seconds between interstitials at the current time since the first launch: the gap of the
    // latest tier whose start has passed (the last gap for every tier beyond the gap list).
    float GetTimeBetweenShowInterstitial() const;
};

}  // namespace Quorix::Sdk
