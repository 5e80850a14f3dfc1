#include "content/StartupHooks.h"

#include "engine/core/SceneManager.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/boot/GameMasterInit.h"
#include "game/core/data/DataMaster.h"
#include "services/ads/AdsStartup.h"

namespace Content {

void InstallStartupHooks() {
    static int s_listener = 0;
    if (s_listener) return;
    // Until the service boot exists, the ads start with the application.
    Quorix::Sdk::AdsStartup::Run(Game::DataMaster::adInterSkip());
    s_listener = Engine::SceneManager::AddSceneLoadedListener([](Engine::Scene&) {
        if (s_listener < 0) return;
        Engine::SceneManager::RemoveListener(s_listener);
        s_listener = -1;
        Game::GameMasterInit::RuntimeInit();
        Game::GameConstant::RuntimeInit();
    });
}

}  // namespace Content
