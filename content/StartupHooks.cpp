#include "content/StartupHooks.h"

#include "engine/core/SceneManager.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/boot/GameMasterInit.h"

namespace Content {

void InstallStartupHooks() {
    static int s_listener = 0;
    if (s_listener) return;
    s_listener = Engine::SceneManager::AddSceneLoadedListener([](Engine::Scene&) {
        if (s_listener < 0) return;
        Engine::SceneManager::RemoveListener(s_listener);
        s_listener = -1;
        Game::GameMasterInit::RuntimeInit();
        Game::GameConstant::RuntimeInit();
    });
}

}  // namespace Content
