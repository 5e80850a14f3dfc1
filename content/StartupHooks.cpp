#include "content/StartupHooks.h"

#include "engine/core/SceneManager.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/boot/GameHelper.h"
#include "game/core/boot/GameMasterInit.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataMaster.h"
#include "game/core/registry/FactoryTemplate.h"
#include "game/economy/result/BattleResultFactorLink.h"
#include "game/level/download/RemoteTableLink.h"
#include "game/meta/mission/MissionManager.h"
#include "services/ads/QuorixAdsSdk.h"
#include "services/ads/game/AdsGameLink.h"
#include "services/ads/game/AdsHelper.h"
#include "services/analytics/QuorixSdk.h"
#include "services/boot/ServiceEndpoint.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteServiceManager.h"
#include "services/ui/UINotificationText.h"

namespace Content {
namespace {

using namespace Quorix::Sdk;

void CountWatchedAd() { Game::MissionManager::UpdateMissionCondition(Game::MissionType::Watch_Ads, 1); }

void BindGameToServices() {
    AdsGameLink::BindLevelIndex([] { return Game::DataBattle::index().value(); });
    // Every paid rewarded ad counts one Watch_Ads mission step here, whichever feature asked for it.
    AdsGameLink::eventAdWatched.Subscribe(&CountWatchedAd);
    UINotificationText::SetTemplateName(Game::FactoryTemplate::uiNotificationText());
    // Read at every result, so a newly loaded remote record pays from the next result on.
    Game::BattleResultFactorLink::Bind([] {
        const BattleResultFactor& factor = RemoteConfig::CONFIG().battleResultFactor;
        return Game::BattleResultFactorLink::Factors{factor.coinWinFactor, factor.coinLoseFactor};
    });
    Game::GameHelper::Bind([](Game::GameHelper::PlayState state, int levelNumber) {
        QuorixSdk::LogPlay(GameLoggerLevelPlayState(int(state)), {std::string("level"), levelNumber});
    });
    Game::RemoteTableLink::Bind({
        .remoteConfigLoaded = &RemoteServiceManager::eventRemoteConfigLoaded,
        .waveConfigVersion = [] { return RemoteConfig::CONFIG().waveConfigVersion; },
        .serverUrl = [](const std::string& path) { return ServiceEndpoint::Url(path); },
    });
}

}  // namespace

void InstallStartupHooks() {
    static int s_listener = 0;
    if (s_listener) return;
    BindGameToServices();
    // The ads facade follows the saved interstitial-suppression flag and the ads helper follows
    // remote loads whether or not the services start; the services themselves start with the boot.
    QuorixAdsSdk::BindRemoveAds(Game::DataMaster::adInterSkip());
    AdsHelper::RuntimeInit();
    s_listener = Engine::SceneManager::AddSceneLoadedListener([](Engine::Scene&) {
        if (s_listener < 0) return;
        Engine::SceneManager::RemoveListener(s_listener);
        s_listener = -1;
        QuorixSdk::RuntimeInit();
        Game::GameMasterInit::RuntimeInit();
        Game::GameConstant::RuntimeInit();
    });
}

}  // namespace Content
