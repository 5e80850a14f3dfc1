/*
 * Carries one table from the server into the game. A download is asked for by Start or by the
 * remote-configuration event, and both go through LoadCSVWave, which stores the text before
 * reporting success; the callback then records the version and has the table parsed again. A
 * failure goes to Failed, which schedules the event path once more.
 */
#include "game/level/download/CSVDownloader.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/level/download/RemoteTableLink.h"

namespace Game {

CSVDownloader::CSVDownloader(std::string fileName, Settings settings)
    : _fileName(std::move(fileName)), _settings(std::move(settings)) {}

void CSVDownloader::Awake() {
    // Resolved once, so the links must be bound before this runs; otherwise the address stays
    // empty and LoadCSVWave does nothing.
    _urlWaveDefault = RemoteTableLink::ServerUrl(_settings.urlPath);
    if (auto* loaded = RemoteTableLink::remoteConfigLoaded())
        loaded->Subscribe(this, &CSVDownloader::RemoteServiceManager_EventRemoteConfigLoaded);
}

void CSVDownloader::OnDestroy() {
    if (auto* loaded = RemoteTableLink::remoteConfigLoaded())
        loaded->Unsubscribe(this, &CSVDownloader::RemoteServiceManager_EventRemoteConfigLoaded);
    // The delayed call and the request both capture this, so neither may outlive the component.
    _tween.Kill();
    _request.Cancel();
}

void CSVDownloader::Start() {
    if (!_settings.alwaysLoadOnStartUp) return;
    LoadCSVWave([this](bool success) {
        ClearCached();
        if (!success) return Failed();
        SetVersionLocal(versionRemote());
        Reparse();
    });
}

void CSVDownloader::RemoteServiceManager_EventRemoteConfigLoaded() {
    // Equal versions count as current: stored 2 against remote 2 fetches nothing.
    if (versionLocal() >= versionRemote()) return;
    if (_settings.versionDefault >= versionRemote()) return;  // the shipped table is new enough
    LoadCSVWave([this](bool success) {
        ClearCached();
        if (!success) return Failed();
        SetVersionLocal(versionRemote());
        Downloaded();
        Reparse();
    });
}

void CSVDownloader::Failed() {
    // The count is not reset by a success, so all failures share one budget: with a maximum of 3,
    // the fourth failure schedules nothing.
    if (_reloadAttempCount >= _settings.reloadAttempMax) return;
    _tween.Kill();
    _tween = Engine::Tweens::DelayedCall(_settings.reloadInterval, [this] { RemoteServiceManager_EventRemoteConfigLoaded(); }, true);
    ++_reloadAttempCount;
}

void CSVDownloader::LoadCSVWave(std::function<void(bool)> onComplete) {
    // Offline: nothing to fetch and nothing to report.
    if (_urlWaveDefault.empty()) return;
    _request.Cancel();
    _request = Engine::WebRequest::Get(
        _urlWaveDefault, {{"Content-Type", "application"}}, kTimeoutSeconds, Engine::Ref<Engine::EngineObject>(this),
        [this, onComplete = std::move(onComplete)](const Engine::WebResponse& response) {
            if (!response.ok || response.body.empty() || response.body.size() > kMaxTableBytes) {
                Engine::Log::Warning(_fileName + s_extension + ": download failed (" +
                                     (!response.ok            ? response.error
                                      : response.body.empty() ? std::string("empty answer")
                                                              : std::string("answer longer than 1 MB")) +
                                     ")");
                return onComplete(false);
            }
            SaveData(response.body);
            onComplete(true);
        });
}

}  // namespace Game
