/*
 * Passes ad events and revenue to the attribution service, using tokens from QuorixConfig. Init
 * checks the tokens and starts the service; the tracking methods read the configuration again on
 * each call and make no check of their own. QuorixSdk::RuntimeInit therefore stops its boot when
 * Init returns false.
 */
#include "services/analytics/AttributionManager.h"

#include "engine/core/Log.h"
#include "platform/attribution/AttributionService.h"
#include "services/boot/QuorixConfig.h"

namespace Quorix::Sdk {

using Platform::AttributionService;

bool AttributionManager::Init() {
    Engine::Log::Info("AttributionManager: starting the attribution service");
    const QuorixConfig& config = QuorixConfig::CONFIG();
    // All four tokens are required: a single empty one keeps the service from starting.
    if (config.attributionAppToken.empty() || config.attributionEventShowInterstitial.empty() ||
        config.attributionEventShowRewarded.empty() || config.attributionEventCompleteRewarded.empty()) {
        Engine::Log::Error("AttributionManager: the attribution service is not configured in QuorixConfig");
        return false;
    }
    AttributionService::Start(config.attributionAppToken, AttributionService::Environment::Production, true);
    return true;
}

void AttributionManager::ShowInterstitial() {
    AttributionService::TrackEvent(QuorixConfig::CONFIG().attributionEventShowInterstitial);
}

void AttributionManager::ShowRewarded() {
    AttributionService::TrackEvent(QuorixConfig::CONFIG().attributionEventShowRewarded);
}

void AttributionManager::CompleteRewarded() {
    AttributionService::TrackEvent(QuorixConfig::CONFIG().attributionEventCompleteRewarded);
}

void AttributionManager::AdRevenue(const Platform::AdInfo& info) {
    // The values are positional, so their order must match the record's fields: source, revenue,
    // currency, network, ad unit, placement.
    AttributionService::TrackAdRevenue({AttributionService::kSourceMediation, info.revenue, "USD", info.networkName,
                                        info.adUnitId, info.placement});
}

}  // namespace Quorix::Sdk
