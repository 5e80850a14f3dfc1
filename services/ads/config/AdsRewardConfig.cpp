/*
 * Reads the "configs" list entry by entry, keeping placement names as plain text; AdsHelper parses
 * them later.
 */
#include "services/ads/config/AdsRewardConfig.h"

#include "services/remote/JsonFieldReader.h"

namespace Quorix::Sdk {

AdsRewardConfig AdsRewardConfig::FromJson(const nlohmann::json& value) {
    AdsRewardConfig config;
    JsonFieldReader(value).ReadList("configs", config.configs,
                                    [](const JsonFieldReader& item, Config& entry) {
                                        item.Read("placement", entry.placement);
                                        // At level index 3 AdsHelper compares 4, so a minLevel of
                                        // 5 still skips the ad.
                                        item.Read("minLevel", entry.minLevel);
                                    });
    return config;
}

}  // namespace Quorix::Sdk
