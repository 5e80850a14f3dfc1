#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/web/WebRequest.h"

namespace Game {

// A table fetched over HTTP so levels can be retuned without an update. On start it may download;
// when the remote configuration has loaded it downloads if the remote version is newer than both the
// stored copy's and the shipped one's. A download stores the text and its version and re-parses the
// table from the stored copy; a failed one is retried after _reloadInterval s of real time, at most
// _reloadAttempMax times per scene, each retry asking the version rule again. With no server
// configured nothing is fetched. The two tables differ in the hooks below.
class CSVDownloader : public Engine::Component {
public:
    static constexpr const char* s_extension = ".csv";
    static constexpr float kTimeoutSeconds = 10.f;
    // The shipped tables are about 10 KB; a longer answer is refused unread, so parsing never holds a frame.
    static constexpr std::size_t kMaxTableBytes = 1 << 20;

    struct Settings {
        int versionDefault = 0;    // the version of the shipped table
        std::string urlPath;       // the table's path on the game server
        int reloadAttempMax = 3;
        float reloadInterval = 3.f;
        bool alwaysLoadOnStartUp = false;  // the level table always loads on start
    };

    // Downloads and stores the table; `onComplete` gets whether it worked.
    void LoadCSVWave(std::function<void(bool)> onComplete);

    int reloadAttempCount() const { return _reloadAttempCount; }
    const Settings& settings() const { return _settings; }

protected:
    CSVDownloader(std::string fileName, Settings settings);

    virtual int versionLocal() const = 0;
    virtual void SetVersionLocal(int version) = 0;
    virtual int versionRemote() const = 0;
    // Stores the text as the table's saved copy.
    virtual void SaveData(std::string text) = 0;
    virtual void Reparse() = 0;
    // After a download that the remote configuration asked for.
    virtual void Downloaded() {}
    void ClearCached() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RemoteServiceManager_EventRemoteConfigLoaded();
    void Failed();

    std::string _fileName;
    Settings _settings;
    std::string _urlWaveDefault;
    int _reloadAttempCount = 0;
    Engine::Tween _tween;
    Engine::WebRequest _request;
};

}  // namespace Game
