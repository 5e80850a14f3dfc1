/*
 * Sends records to the log server as GET requests and reads the JSON answers. Awake prepares the
 * client id, token and version and opens the session; until SessionAnswered stores a session id,
 * Send only queues finished URLs. After that Send goes out directly, and a request without a
 * readable answer joins the queue, which ProcessQueue works off one request at a time. Request is
 * the common path to the network and reports a failed, overlong or unparsable answer as nullopt,
 * so callers have one failure case to handle.
 */
#include "services/log/QuorixLog.h"

#include <charconv>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/web/WebRequest.h"
#include "services/analytics/QuorixSdk.h"
#include "services/boot/QuorixConfig.h"
#include "services/boot/ServiceEndpoint.h"
#include "services/log/LogQuery.h"

namespace Quorix::Sdk {
namespace {

std::string NewClientId() {
    std::string id;
    for (int i = 0; i < QuorixLog::CLIENT_ID_LENGTH; ++i)
        id.push_back(QuorixLog::CHARS[std::size_t(Engine::Random::Range(0, int(QuorixLog::CHARS.size())))]);
    return id;
}

// Takes the whole text or throws, so "7b" and an empty part are both refused; GetAppVersion
// catches the exception.
int ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a whole number");
    return value;
}

// Reads the members the client relies on; nothing when one has the wrong type.
std::optional<QuorixLog::Response> ReadResponse(const nlohmann::json& body) {
    if (!body.is_object()) return std::nullopt;
    const auto status = body.find("status");
    if (status == body.end() || !status->is_number_integer()) return std::nullopt;
    QuorixLog::Response r;
    r.status = status->get<int>();
    // Only status is required; a missing or non-text message just stays empty.
    if (const auto m = body.find("message"); m != body.end() && m->is_string()) r.message = m->get<std::string>();
    return r;
}

std::string TextMember(const nlohmann::json& body, const char* name) {
    const auto it = body.find(name);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void QuorixLog::Init() {
    if (s_instance || ServiceEndpoint::BaseUrl().empty()) return;
    Engine::GameObject* object = Engine::GameObject::Create("QuorixLog");
    Engine::SceneManager::DontDestroyOnLoad(object);
    object->AddComponent<QuorixLog>();
}

// The code is the second part of the version: "1.7" gives 7, or 7003 when abTestId() is 3; a
// negative id adds nothing. Three or more parts pass only when the first is 1, so "1.4.9" gives 4.
// A version that breaks these rules is logged and gives 1.
int QuorixLog::GetAppVersion() {
    try {
        const std::string version(Engine::Application::version());
        std::vector<std::string_view> parts;
        for (std::size_t start = 0;;) {
            const auto dot = version.find('.', start);
            // At the last part dot is npos, and substr cuts the oversized length to what is left.
            // The views point into version, which must stay alive.
            parts.emplace_back(std::string_view(version).substr(start, dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        if (parts.size() < 2 || (parts.size() != 2 && ReadInt(parts[0]) != 1))
            throw std::invalid_argument("Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...");
        const int minor = ReadInt(parts[1]);
        return QuorixSdk::abTestId() < 0 ? minor : minor * 1000 + QuorixSdk::abTestId();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("QuorixLog: ") + e.what());
        return 1;
    }
}

void QuorixLog::Awake() {
    s_instance = this;
    _baseUrl = ServiceEndpoint::BaseUrl();
    _platform = 4;
    _clientId = Engine::PlayerPrefs::GetString(CLIENT_ID, "");
    if (_clientId.empty()) {
        _clientId = NewClientId();
        Engine::PlayerPrefs::SetString(CLIENT_ID, _clientId);
        // Saved at once so that the next run finds the same id.
        Engine::PlayerPrefs::Save();
    }
    _appToken = QuorixConfig::CONFIG().appToken;
    _appVersion = GetAppVersion();
    // Last, because the session request is built from the fields set above.
    if (_autoStart) StartSession();
}

void QuorixLog::OnDestroy() {
    // Both delayed calls hold this pointer, so they must not fire after the component is gone.
    _sessionRetry.Kill();
    _queueRetry.Kill();
    if (s_instance == this) s_instance = nullptr;
}

void QuorixLog::Debug(const std::string& line) const {
    if (_appToken == kDebugToken) Engine::Log::Info("QuorixLog: " + line);
}

std::string QuorixLog::Url(std::string_view path, const std::string& query) const {
    std::string url = _baseUrl + "/" + std::string(path);
    if (!query.empty()) url += "?" + query;
    return url;
}

void QuorixLog::Request(const std::string& url, std::function<void(const std::optional<nlohmann::json>&)> done) {
    Debug(url);
    Engine::WebRequest::Get(url, {}, kRequestTimeoutSeconds, Engine::Ref<Engine::EngineObject>(this),
                            [this, done = std::move(done)](const Engine::WebResponse& response) {
                                if (!response.ok) return done(std::nullopt);
                                if (response.body.size() > kMaxResponseBytes) {
                                    Engine::Log::Warning("QuorixLog: answer from " + response.url + " is too long");
                                    return done(std::nullopt);
                                }
                                Debug(response.body);
                                // With false as the last argument, parse throws nothing and marks
                                // bad JSON as discarded.
                                auto body = nlohmann::json::parse(response.body, nullptr, false);
                                if (body.is_discarded()) {
                                    Engine::Log::Warning("QuorixLog: unreadable answer from " + response.url);
                                    return done(std::nullopt);
                                }
                                done(body);
                            });
}

void QuorixLog::StartSession() {
    if (_sessionId) return;
    // This path brings its own query, hence the empty one handed to Url; "_i" marks whole numbers
    // as in LogQuery.
    const std::string path = "session_start/" + _appToken + "/" + _clientId + "?version=_i" +
                             std::to_string(_appVersion) + "&platform=_i" + std::to_string(_platform);
    Request(Url(path, ""), [this](const std::optional<nlohmann::json>& body) { SessionAnswered(body); });
}

void QuorixLog::SessionAnswered(const std::optional<nlohmann::json>& body) {
    const std::optional<Response> response = body ? ReadResponse(*body) : std::nullopt;
    const auto retryLater = [this] {
        _sessionRetry.Kill();
        _sessionRetry = Engine::Tweens::DelayedCall(SESSION_START_RETRY_TIME, [this] { StartSession(); }, false);
    };
    if (response && response->status == STATUS_REDIRECT) {
        // A redirect without a usable address, or one of too many in a row, counts as a failure.
        const std::string next = TextMember(*body, "baseUrl");
        // Five redirects in a row are followed; the sixth resets the count and waits. The base URL
        // stays at the last address followed, so the retry goes there.
        if (next.empty() || ++_redirectsInARow > kMaxRedirectsInARow) {
            _redirectsInARow = 0;
            return retryLater();
        }
        _baseUrl = next;
        return StartSession();
    }
    _redirectsInARow = 0;
    const std::string id = response && response->status == STATUS_OK ? TextMember(*body, "sessionId") : "";
    // An answer of status 0 without a session id opens nothing: the records would have no session.
    if (id.empty()) return retryLater();
    _sessionId = id;
    Debug("sessionId: " + id);
    ProcessQueue();
}

void QuorixLog::Log(std::string_view eventName, const KeyValues& keyValues) {
    if (!s_instance) return;
    QuorixLog& self = *s_instance;
    self.Send(self.Url("log/" + self._appToken + "/" + self._clientId + "/" + std::string(eventName),
                       LogQuery::Build(keyValues)));
}

void QuorixLog::SetProperties(const KeyValues& keyValues) {
    if (!s_instance) return;
    QuorixLog& self = *s_instance;
    self.Send(self.Url("set/" + self._appToken + "/" + self._clientId, LogQuery::Build(keyValues)));
}

// Queued records start at count 0 when nothing was sent yet and at 1 after a failed direct send.
// ProcessQueue gives up when the count reaches 6, so either way a record is sent at most six
// times.
void QuorixLog::Send(std::string url) {
    if (!_sessionId) {
        Debug("add queue: " + url);
        _pendingRequests.push_back({std::move(url), 0});
        return;
    }
    Request(url, [this, url](const std::optional<nlohmann::json>& body) {
        if (body && ReadResponse(*body)) return;  // any status counts as delivered
        _pendingRequests.push_back({url, 1});
        ProcessQueue();
    });
}

void QuorixLog::ProcessQueue() {
    // One queued request is in flight at a time; its answer calls back here for the next.
    if (_processPending) return;
    Debug("queue: " + std::to_string(_pendingRequests.size()));
    if (_pendingRequests.empty()) return;
    UrlEntry entry = std::move(_pendingRequests.front());
    _pendingRequests.pop_front();
    _processPending = true;
    // A copy, because entry is moved into the callback in the same call that reads the url.
    const std::string url = entry.url;
    Request(url, [this, entry = std::move(entry)](const std::optional<nlohmann::json>& body) mutable {
        // Cleared first, or the ProcessQueue calls below would return at once.
        _processPending = false;
        if (body && ReadResponse(*body)) return ProcessQueue();
        if (++entry.retryCount <= MAX_LOG_RETRIES) {
            // Back to the front, so the record keeps its place ahead of those behind it.
            _pendingRequests.push_front(std::move(entry));
            _queueRetry.Kill();
            _queueRetry = Engine::Tweens::DelayedCall(LOG_RETRY_TIME, [this] { ProcessQueue(); }, false);
            return;
        }
        Debug("discard log: " + entry.url);
        ProcessQueue();
    });
}

// Without a session, done is called before this returns, with STATUS_REDIRECT and a message; once
// a request is sent, it runs when the answer comes. The response lives only for the length of the
// call, so done must copy what it wants to keep.
void QuorixLog::GetProperties(std::function<void(const GetPropertiesResponse*)> done,
                              const std::vector<std::string>& keys) {
    if (!s_instance) return;
    QuorixLog& self = *s_instance;
    if (!self._sessionId) {
        GetPropertiesResponse none;
        none.status = STATUS_REDIRECT;
        none.message = "Session null. Call Start first";
        if (done) done(&none);
        return;
    }
    if (keys.empty()) {
        self.Debug("Empty keys. Ignore request!");
        return;
    }
    // For the keys a and b this gives keys=_Sa;b.
    const std::string query = LogQuery::Build({std::string("keys"), keys});
    self.Request(self.Url("get/" + self._appToken + "/" + self._clientId, query),
                 [done = std::move(done)](const std::optional<nlohmann::json>& body) {
                     if (!done) return;
                     const std::optional<Response> r = body ? ReadResponse(*body) : std::nullopt;
                     if (!r) return done(nullptr);
                     GetPropertiesResponse out;
                     // Copies status and message into the base part; clientData stays null when
                     // the answer has none.
                     static_cast<Response&>(out) = *r;
                     if (const auto data = body->find("clientData"); data != body->end()) out.clientData = *data;
                     done(&out);
                 });
}

}  // namespace Quorix::Sdk
