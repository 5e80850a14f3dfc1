/*
 * Fills a default-built AdsConfig from JSON members spelled exactly like its fields.
 */
#include "services/ads/config/AdsConfig.h"

#include "services/remote/JsonFieldReader.h"

namespace Quorix::Sdk {

AdsConfig AdsConfig::FromJson(const nlohmann::json& value) {
    AdsConfig config;
    const JsonFieldReader reader(value);
    reader.Read("timeStartToShowBanner", config.timeStartToShowBanner);
    reader.Read("timeStartToShowAppOpen", config.timeStartToShowAppOpen);
    reader.Read("levelStartToShowBanner", config.levelStartToShowBanner);
    reader.Read("levelStartToShowAppOpen", config.levelStartToShowAppOpen);
    reader.Read("showAppOpenFirst", config.showAppOpenFirst);
    reader.Read("levelStartToShowInterstitial", config.levelStartToShowInterstitial);
    // The two lists are read independently but pair up by index, so sending one pairs it with the
    // other's default. The defaults give 40 s gaps from 60 s and 22 s gaps from 300 s.
    reader.Read("listTimeBetweenShowInterstitial", config.listTimeBetweenShowInterstitial);
    reader.Read("listTimeStartToShowInterstitial", config.listTimeStartToShowInterstitial);
    return config;
}

}  // namespace Quorix::Sdk
