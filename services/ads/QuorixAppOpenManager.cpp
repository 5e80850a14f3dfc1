/*
 * Turns two triggers, a loaded app-open ad and a resume, into QuorixAdsSdk::ShowAppOpen calls,
 * where pacing decides whether an ad appears.
 */
#include "services/ads/QuorixAppOpenManager.h"

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/ads/QuorixAdsSdk.h"
#include "services/remote/RemoteConfig.h"

namespace Quorix::Sdk {

void QuorixAppOpenManager::Awake() {
    s_instance = this;
    // A torn-down world (Engine::Shutdown) starts again as a fresh process would.
    static const bool s_hooked = [] {
        Engine::Engine::AddShutdownHook([] { s_needShowAppOpenFirst = true; });
        return true;
    }();
    (void)s_hooked;
    _pauseListener = Engine::Application::AddPauseListener([](bool paused) {
        if (!paused) QuorixAdsSdk::ShowAppOpen(nullptr);
    });
}

void QuorixAppOpenManager::OnDestroy() {
    Engine::Application::RemovePauseListener(_pauseListener);
    // Only the current holder clears the reference, so destroying an older instance leaves a newer
    // one in place.
    if (s_instance.get() == this) s_instance.Reset();
}

void QuorixAppOpenManager::CheckShowAppOpenFirst() {
    Engine::Log::Info("CheckShowAppOpenFirst");
    if (!s_needShowAppOpenFirst) return;
    // Spent before the configuration is read, so a first load with the option off uses up the
    // chance too.
    s_needShowAppOpenFirst = false;
    if (RemoteConfig::CONFIG().IsShowAppOpenFirst()) QuorixAdsSdk::ShowAppOpen(nullptr);
}

}  // namespace Quorix::Sdk
