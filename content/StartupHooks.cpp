#include "content/StartupHooks.h"

#include "engine/core/SceneManager.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/boot/GameMasterInit.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataMaster.h"
#include "game/core/registry/FactoryTemplate.h"
#include "game/economy/result/BattleResultFactorLink.h"
#include "game/meta/mission/MissionManager.h"
#include "services/ads/AdsStartup.h"
#include "services/ads/game/AdsGameLink.h"
#include "services/remote/RemoteConfig.h"
#include "services/ui/UINotificationText.h"

namespace Content {

namespace {
void CountWatchedAd() { Game::MissionManager::UpdateMissionCondition(Game::MissionType::Watch_Ads, 1); }
}  // namespace

void InstallStartupHooks() {
    static int s_listener = 0;
    if (s_listener) return;
    // Until the service boot exists, the ads start with the application.
    Quorix::Sdk::AdsStartup::Run(Game::DataMaster::adInterSkip());
    Quorix::Sdk::AdsGameLink::BindLevelIndex([] { return Game::DataBattle::index().value(); });
    // Every paid rewarded ad counts one Watch_Ads mission step here, whichever feature asked for it.
    Quorix::Sdk::AdsGameLink::eventAdWatched.Subscribe(&CountWatchedAd);
    Quorix::Sdk::UINotificationText::SetTemplateName(Game::FactoryTemplate::uiNotificationText());
    // Read at every result, so a newly loaded remote record pays from the next result on.
    Game::BattleResultFactorLink::Bind([] {
        const Quorix::Sdk::BattleResultFactor& factor = Quorix::Sdk::RemoteConfig::CONFIG().battleResultFactor;
        return Game::BattleResultFactorLink::Factors{factor.coinWinFactor, factor.coinLoseFactor};
    });
    s_listener = Engine::SceneManager::AddSceneLoadedListener([](Engine::Scene&) {
        if (s_listener < 0) return;
        Engine::SceneManager::RemoveListener(s_listener);
        s_listener = -1;
        Game::GameMasterInit::RuntimeInit();
        Game::GameConstant::RuntimeInit();
    });
}

}  // namespace Content
