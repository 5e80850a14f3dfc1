/*
 * Passes scene changes to a single SceneLoader, built from the overlay template by the first
 * request and reused afterwards. If setup fails the instance stays empty, so that request is
 * dropped and the next one tries again.
 */
#include "framework/scene/SceneLoaderHelper.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "framework/scene/QFactory.h"

namespace Quorix::Framework {

bool SceneLoaderHelper::LazyInit() {
    if (_instance) return true;
    const std::string& name = QFactory::sceneTransitionTemplate();
    if (name.empty()) {
        Engine::Log::Error("SceneLoaderHelper: no scene transition template is configured");
        return false;
    }
    Engine::GameObject* overlay = Engine::Templates::Instantiate(name);
    if (!overlay) return false;
    SceneLoader* loader = overlay->GetComponent<SceneLoader>();
    if (!loader) {
        Engine::Log::Error("SceneLoaderHelper: template '" + name + "' has no SceneLoader");
        Engine::GameObject::Destroy(overlay);
        return false;
    }
    loader->Construct();
    // The overlay has to survive the load it covers, since its loader still uncovers the next
    // scene. Storing the instance last means Load and Reload only reach a constructed loader.
    Engine::SceneManager::DontDestroyOnLoad(overlay);
    _instance = loader;
    return true;
}

void SceneLoaderHelper::Load(int sceneIndex) {
    if (LazyInit()) _instance->Load(sceneIndex);
}

void SceneLoaderHelper::Reload() {
    if (LazyInit()) _instance->Reload();
}

}  // namespace Quorix::Framework
