#include "engine/web/WebClient.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/web/RequestChecks.h"
#include "engine/web/Utf8Text.h"

// The browser build's requests: the page's fetch (XMLHttpRequest under Emscripten's fetch API) in
// place of curl. The browser follows redirects, pools connections and decompresses by itself; what
// stays ours is the checks before a request leaves, the body bound, and delivery from the frame loop.
namespace Engine {
namespace {

struct Transfer {
    std::uint64_t id = 0;
    Ref<EngineObject> owner;
    bool owned = false;
    WebRequest::Callback onDone;
    emscripten_fetch_t* fetch = nullptr;  // in flight until the browser answers
    double startedMs = 0;
    double timeoutMs = 0;
    WebResponse response;

    bool ownerGone() const { return owned && owner.expired(); }
    void Fail(std::string error) {
        response.ok = false;
        response.body.clear();
        response.error = std::move(error);
    }
};

struct ClientState {
    bool hooked = false;
    std::uint64_t nextId = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::vector<std::uint64_t> finished;
    std::vector<std::uint64_t> delivering;
};

ClientState& State() {
    static ClientState s;
    return s;
}

void HookIntoEngine(ClientState& s) {
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddSystem(FramePhase::Input, WebClient::kSystemOrder, [] { WebClient::Poll(); });
    Engine::AddShutdownHook([] { WebClient::Shutdown(); });
}

// Runs from the browser's event loop between frames: records the answer for the next Poll.
void OnAnswer(emscripten_fetch_t* fetch, bool transportOk) {
    const auto id = std::uint64_t(reinterpret_cast<std::uintptr_t>(fetch->userData));
    auto& s = State();
    auto it = s.transfers.find(id);
    // Closing a fetch still in flight reports it here before freeing it: the closer owns it.
    if (it == s.transfers.end() || it->second->fetch != fetch) return;
    Transfer& t = *it->second;
    t.fetch = nullptr;
    t.response.status = fetch->status;
    if (fetch->numBytes > WebRequest::kMaxBodyBytes) {
        t.Fail("body too large");
    } else {
        t.response.body.assign(fetch->data ? fetch->data : "", std::size_t(fetch->numBytes));
        const int status = fetch->status;
        if (!transportOk && status == 0) {
            // The browser hides why (refused, unreachable, CORS); only the clock tells a timeout.
            t.Fail(emscripten_get_now() - t.startedMs >= t.timeoutMs * 0.99 ? "timeout" : "network error");
        } else if (status < 200 || status > 299) {
            if (!IsUtf8Text(t.response.body)) t.response.body.clear();
            t.response.error = "HTTP " + std::to_string(status);
        } else if (!IsUtf8Text(t.response.body)) {
            t.Fail("body is not text");
        } else {
            t.response.ok = true;
        }
    }
    emscripten_fetch_close(fetch);
    s.finished.push_back(id);
}

void OnSuccess(emscripten_fetch_t* fetch) { OnAnswer(fetch, true); }
void OnError(emscripten_fetch_t* fetch) { OnAnswer(fetch, false); }

bool Send(Transfer& t, const WebHeaders& headers, float timeoutSeconds) {
    if (!RequestChecks::IsWebUrl(t.response.url)) {
        t.Fail("unsupported URL (only http:// and https://)");
        return false;
    }
    std::vector<const char*> headerList;
    for (const auto& [name, value] : headers) {
        if (!RequestChecks::IsValidHeader(name, value)) {
            t.Fail("invalid header '" + name + "'");
            return false;
        }
        headerList.push_back(name.c_str());
        headerList.push_back(value.c_str());
    }
    headerList.push_back(nullptr);
    if (!(timeoutSeconds > 0.f) || !std::isfinite(timeoutSeconds)) timeoutSeconds = WebRequest::kDefaultTimeoutSeconds;

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = &OnSuccess;
    attr.onerror = &OnError;
    attr.requestHeaders = headerList.data();  // copied into the request before emscripten_fetch returns
    t.timeoutMs = std::ceil(double(timeoutSeconds) * 1000.0);
    attr.timeoutMSecs = unsigned(t.timeoutMs);
    attr.userData = reinterpret_cast<void*>(std::uintptr_t(t.id));
    t.startedMs = emscripten_get_now();
    t.fetch = emscripten_fetch(&attr, t.response.url.c_str());
    if (!t.fetch) {
        t.Fail("the browser refused the request");
        return false;
    }
    return true;
}

void Erase(ClientState& s, std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>>::iterator it) {
    // Closing a fetch in flight aborts it; its error report then finds no fetch to answer.
    if (emscripten_fetch_t* fetch = std::exchange(it->second->fetch, nullptr)) emscripten_fetch_close(fetch);
    s.transfers.erase(it);
}

void Deliver(ClientState& s) {
    std::swap(s.finished, s.delivering);
    for (std::uint64_t id : s.delivering) {
        auto it = s.transfers.find(id);
        if (it == s.transfers.end()) continue;  // cancelled by an earlier callback
        std::unique_ptr<Transfer> t = std::move(it->second);
        s.transfers.erase(it);
        if (t->ownerGone()) continue;
        const WebResponse& r = t->response;
        if (!r.ok) Log::Warning("WebRequest: GET " + r.url + " failed: " + r.error);
        if (t->onDone) t->onDone(r);
    }
    s.delivering.clear();
}

}  // namespace

std::uint64_t WebClient::Start(std::string url, const WebHeaders& headers, float timeoutSeconds,
                               Ref<EngineObject> owner, bool owned, WebRequest::Callback onDone) {
    auto& s = State();
    HookIntoEngine(s);
    const std::uint64_t id = s.nextId++;
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->owner = owner;
    t->owned = owned;
    t->onDone = std::move(onDone);
    t->response.url = std::move(url);
    if (!Send(*t, headers, timeoutSeconds)) s.finished.push_back(id);
    s.transfers.emplace(id, std::move(t));
    return id;
}

void WebClient::Cancel(std::uint64_t id) {
    auto& s = State();
    if (auto it = s.transfers.find(id); it != s.transfers.end()) Erase(s, it);
}

bool WebClient::IsPending(std::uint64_t id) { return State().transfers.contains(id); }

int WebClient::pendingCount() { return int(State().transfers.size()); }

void WebClient::Poll() {
    auto& s = State();
    if (s.transfers.empty()) return;
    for (auto it = s.transfers.begin(); it != s.transfers.end();) {
        auto next = std::next(it);
        if (it->second->ownerGone()) Erase(s, it);
        it = next;
    }
    Deliver(s);
}

void WebClient::Shutdown() {
    auto& s = State();
    for (auto it = s.transfers.begin(); it != s.transfers.end(); it = s.transfers.begin()) Erase(s, it);
    s.finished.clear();
}

}  // namespace Engine
