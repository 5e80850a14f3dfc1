/*
 * Creates the shared parent object on demand and marks it to outlive scene loads before its
 * transform is handed out.
 */
#include "framework/singleton/SingletonService.h"

#include "engine/core/SceneManager.h"

namespace Quorix::Framework {

Engine::Transform* SingletonService::parent() {
    if (!s_container) {
        Engine::GameObject* container = Engine::GameObject::Create("SingletonService");
        Engine::SceneManager::DontDestroyOnLoad(container);
        s_container = container;
    }
    return s_container->transform();
}

}  // namespace Quorix::Framework
