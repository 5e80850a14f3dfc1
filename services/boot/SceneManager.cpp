#include "services/boot/SceneManager.h"

#include "engine/core/SceneManager.h"

namespace Quorix::Sdk {

// By value: BackScene passes its own _oldScene, which the switch overwrites.
void SceneManager::ChangeScene(std::string scene) {
    _isChangeScene = true;
    _oldScene = _currentScene;
    _currentScene = std::move(scene);
    Load(_currentScene);
}

void SceneManager::BackScene() {
    if (_oldScene == _currentScene) _oldScene = kSplashScene;
    ChangeScene(_oldScene);
}

void SceneManager::ReloadScene() { Load(_currentScene); }

void SceneManager::Load(const std::string& scene) {
    auto operation = Engine::SceneManager::LoadSceneAsync(scene);
    if (!operation) {
        _isChangeScene = false;
        return;
    }
    // The switcher dies with the scene it replaces; only a survivor hears the load end.
    operation->OnCompleted([] {
        if (s_instance) s_instance->_isChangeScene = false;
    });
}

}  // namespace Quorix::Sdk
