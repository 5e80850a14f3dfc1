#pragma once

#include <string>

namespace Quorix::Sdk {

// The service configuration: app tokens, the ad network's key and ad unit ids, attribution tokens,
// and how the test ad network behaves. Read from the text asset "QuorixSdk/quorix-service", one
// key=value line per field. Main thread only.
struct QuorixConfig {
    static constexpr const char* kResourcePath = "QuorixSdk/quorix-service";

    int quorixAppId = -1;
    std::string appToken = "fizz";
    bool freeAds = false;  // grant rewarded ads at once, never show interstitials or banners
    std::string adSdkKey =
        "AYTNBwHqpaiWhe_YKi5NFcaSRPnoxlKelvrttltyE7kl2jZbgY9nhZy29ZUhRTBezYy990rnudc2GEOC_o6zfi";
    std::string adBannerBottom;
    std::string adBannerTop;
    std::string adInterstitial;
    std::string adRewarded;
    std::string adAppOpen;
    std::string adBannerBottomIos;
    std::string adBannerTopIos;
    std::string adInterstitialIos;
    std::string adRewardedIos;
    std::string adAppOpenIos;
    std::string attributionAppToken;
    std::string attributionEventShowInterstitial;
    std::string attributionEventShowRewarded;
    std::string attributionEventCompleteRewarded;
    // Base URL of our game server (log records, remote values, tables); empty: the game stays offline.
    std::string serverUrl;
    // The test ad network: seconds per load, share of loads that fill, share of shows that fail.
    float adTestLoadSeconds = 1.f;
    float adTestFillRate = 1.f;
    float adTestDisplayFailRate = 0.f;

    // The current configuration; Init replaces it.
    static QuorixConfig& CONFIG();

    // Reads the asset into CONFIG: each "key=value" line (both trimmed) applies on top of the defaults
    // and CONFIG follows line by line. A missing or empty asset keeps CONFIG. Lines without exactly
    // one "=" and unknown keys are skipped with a warning. A key given twice, or a value its field
    // cannot take, is an error that stops the reading there (CONFIG keeps the lines before it) and
    // returns false: the services must not start on a broken configuration.
    [[nodiscard]] static bool Init();

    template <class Visitor>
    void Fields(Visitor&& v) {
        v("quorixAppId", quorixAppId);
        v("appToken", appToken);
        v("freeAds", freeAds);
        v("adSdkKey", adSdkKey);
        v("adBannerBottom", adBannerBottom);
        v("adBannerTop", adBannerTop);
        v("adInterstitial", adInterstitial);
        v("adRewarded", adRewarded);
        v("adAppOpen", adAppOpen);
        v("adBannerBottomIos", adBannerBottomIos);
        v("adBannerTopIos", adBannerTopIos);
        v("adInterstitialIos", adInterstitialIos);
        v("adRewardedIos", adRewardedIos);
        v("adAppOpenIos", adAppOpenIos);
        v("attributionAppToken", attributionAppToken);
        v("attributionEventShowInterstitial", attributionEventShowInterstitial);
        v("attributionEventShowRewarded", attributionEventShowRewarded);
        v("attributionEventCompleteRewarded", attributionEventCompleteRewarded);
        v("serverUrl", serverUrl);
        v("adTestLoadSeconds", adTestLoadSeconds);
        v("adTestFillRate", adTestFillRate);
        v("adTestDisplayFailRate", adTestDisplayFailRate);
    }
};

}  // namespace Quorix::Sdk
