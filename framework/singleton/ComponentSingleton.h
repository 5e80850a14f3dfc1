#pragma once

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/core/CachedComponent.h"
#include "framework/core/TypeName.h"
#include "framework/singleton/SingletonService.h"

namespace Quorix::Framework {

// A scene component with one live instance. instance() finds or creates it; a second one removes its
// whole object when created. Overrides of the handlers call the base one; an Awake override calls it
// first and returns when isInstance() is false.
template <class T>
class ComponentSingleton : public CachedComponent {
public:
    // None while the application quits; otherwise the live instance, found in the loaded scenes or
    // created on a new object named after T's full type name.
    static T* instance() {
        if (s_applicationIsQuitting) return nullptr;
        if (T* live = s_instance.get()) return live;
        if (T* found = Engine::SceneManager::FindObjectOfType<T>()) {
            s_instance = found;
            return found;
        }
        return Engine::GameObject::Create(TypeName<T>())->template AddComponent<T>();
    }
    static bool hasInstance() { return bool(s_instance); }
    static bool isDestroyed() { return s_isDestroyed; }

protected:
    // False for singletons that belong to one scene.
    virtual bool keepAcrossScenes() const { return true; }

    void Awake() override {
        if (s_instance && !isInstance()) {
            Engine::GameObject::Destroy(gameObject());
            return;
        }
        s_instance = static_cast<T*>(this);
        s_isDestroyed = false;
        ResetOnShutdown();
        _quitListener = Engine::Application::AddQuitListener([this] { OnApplicationQuit(); });
        // Under the persistent container the object survives scene loads.
        if (keepAcrossScenes()) cachedTransform()->SetParent(SingletonService::parent(), true);
    }

    void OnDestroy() override {
        if (_quitListener) Engine::Application::RemoveQuitListener(_quitListener);
        if (!isInstance()) return;  // a duplicate going away leaves the live instance alone
        s_instance.Reset();
        s_isDestroyed = true;
    }

    virtual void OnApplicationQuit() {
        s_instance.Reset();
        s_isDestroyed = true;
        s_applicationIsQuitting = true;
    }

    bool isInstance() const { return s_instance.get() == this; }

private:
    // A torn-down world (Engine::Shutdown) starts the next one without the quitting flag.
    static void ResetOnShutdown() {
        static const bool s_hooked = [] {
            Engine::Engine::AddShutdownHook([] { s_applicationIsQuitting = false; });
            return true;
        }();
        (void)s_hooked;
    }

    static inline Engine::Ref<T> s_instance;
    static inline bool s_applicationIsQuitting = false;
    static inline bool s_isDestroyed = false;

    int _quitListener = 0;
};

}  // namespace Quorix::Framework
