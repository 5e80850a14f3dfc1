/*
 * Passes the engine's pause, focus, active-scene and quit notifications on to event lists. Awake
 * subscribes and keeps the listener ids. OnDestroy hands them back, because the lambdas capture
 * `this` and must not outlive it.
 */
#include "framework/app/AppCallback.h"

#include "engine/app/Application.h"

namespace Quorix::Framework {

void AppCallback::Awake() {
    ComponentSingleton::Awake();
    // An object that is not the instance subscribes to nothing, so its ids stay 0 and OnDestroy
    // skips each removal.
    if (!isInstance()) return;
    _pauseListener = Engine::Application::AddPauseListener([this](bool paused) { eventApplicationPause.Invoke(paused); });
    _focusListener = Engine::Application::AddFocusListener([this](bool focused) { eventApplicationFocus.Invoke(focused); });
    _sceneListener = Engine::SceneManager::AddActiveSceneChangedListener(
        [this](const Engine::SceneManager::SceneInfo& previous, Engine::Scene& current) {
            eventActiveSceneChanged.Invoke(previous, current);
        });
}

void AppCallback::OnDestroy() {
    if (_pauseListener) Engine::Application::RemovePauseListener(_pauseListener);
    if (_focusListener) Engine::Application::RemoveFocusListener(_focusListener);
    if (_sceneListener) Engine::SceneManager::RemoveListener(_sceneListener);
    ComponentSingleton::OnDestroy();
}

void AppCallback::OnApplicationQuit() {
    // Listeners (data blocks saving) run before the singleton stops answering.
    eventApplicationQuit.Invoke();
    ComponentSingleton::OnApplicationQuit();
}

}  // namespace Quorix::Framework
