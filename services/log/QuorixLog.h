#pragma once

#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "services/analytics/KeyValues.h"

namespace Quorix::Sdk {

// The client of our own log server: a random client id kept in the preference store, a session
// opened at creation (retried every SESSION_START_RETRY_TIME s, following redirects), then one GET per
// record. Records made before the session wait in a queue, sent one at a time in order once it opens;
// a record whose send fails goes to the back of the queue and is tried at most MAX_LOG_RETRIES more
// times, LOG_RETRY_TIME s apart, then discarded. Lives on the persistent object "QuorixLog"; with no
// server configured it is never created and every call is a no-op. Main thread only.
class QuorixLog : public Engine::Component {
public:
    static constexpr const char* CLIENT_ID = "QuorixSdk.Log.clientId";
    static constexpr std::string_view CHARS = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int CLIENT_ID_LENGTH = 24;
    static constexpr float SESSION_START_RETRY_TIME = 5.f;
    static constexpr float LOG_RETRY_TIME = 2.f;
    static constexpr int MAX_LOG_RETRIES = 5;
    static constexpr float kRequestTimeoutSeconds = 10.f;
    // The server's answers are a few members; anything longer is not read, so parsing never holds a frame.
    static constexpr std::size_t kMaxResponseBytes = 64 * 1024;
    // A server that keeps redirecting is given a rest of SESSION_START_RETRY_TIME after this many.
    static constexpr int kMaxRedirectsInARow = 5;
    static constexpr const char* kDebugToken = "lumo";

    struct UrlEntry {
        std::string url;
        int retryCount = 0;
    };
    struct Response {
        int status = 0;
        std::string message;
    };
    struct GetPropertiesResponse : Response {
        nlohmann::json clientData;
    };
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_REDIRECT = 1;

    // The live client; nullptr before Init or when no server is configured.
    static QuorixLog* Instance() { return s_instance; }
    // Creates the persistent object with the client when a server URL is configured.
    static void Init();
    static void Log(std::string_view eventName, const KeyValues& keyValues);
    static void SetProperties(const KeyValues& keyValues);
    // `done` gets nullptr when no readable answer came.
    static void GetProperties(std::function<void(const GetPropertiesResponse*)> done, const std::vector<std::string>& keys);
    // The application version as the server's version code (see the rules in the .cpp).
    static int GetAppVersion();

    const std::string& baseUrl() const { return _baseUrl; }
    const std::optional<std::string>& sessionId() const { return _sessionId; }
    const std::string& clientId() const { return _clientId; }
    const std::deque<UrlEntry>& pendingRequests() const { return _pendingRequests; }
    bool processPending() const { return _processPending; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartSession();
    void SessionAnswered(const std::optional<nlohmann::json>& body);
    void Send(std::string url);
    void ProcessQueue();
    void Request(const std::string& url, std::function<void(const std::optional<nlohmann::json>&)> done);
    std::string Url(std::string_view path, const std::string& query) const;
    void Debug(const std::string& line) const;

    static inline QuorixLog* s_instance = nullptr;

    std::string _baseUrl;
    std::optional<std::string> _sessionId;
    std::string _clientId;
    std::string _appToken = kDebugToken;
    int _appVersion = 1;
    int _platform = 4;
    bool _autoStart = true;
    bool _processPending = false;
    int _redirectsInARow = 0;
    std::deque<UrlEntry> _pendingRequests;
    Engine::Tween _sessionRetry;
    Engine::Tween _queueRetry;
};

}  // namespace Quorix::Sdk
