#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/web/WebTransfer.h"

namespace Engine {
namespace {

struct ClientState {
    CURLM* multi = nullptr;
    bool globalInit = false;
    bool hooked = false;
    std::uint64_t nextId = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<WebTransfer>> transfers;
    std::vector<std::uint64_t> finished;    // in completion order, awaiting delivery
    std::vector<std::uint64_t> delivering;  // swapped with `finished` so callbacks may start requests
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

bool EnsureCurl(ClientState& s) {
    if (!s.globalInit) {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
        s.globalInit = true;
    }
    if (!s.multi) {
        s.multi = curl_multi_init();
        // As browsers do: more requests to one host wait for a free connection instead of flooding it.
        if (s.multi) curl_multi_setopt(s.multi, CURLMOPT_MAX_HOST_CONNECTIONS, long(WebClient::kConnectionsPerHost));
    }
    return s.multi != nullptr;
}

void Detach(ClientState& s, WebTransfer& t) {
    if (!t.attached()) return;
    curl_multi_remove_handle(s.multi, t.easy());
    t.SetAttached(false);
}

void Erase(ClientState& s, std::unordered_map<std::uint64_t, std::unique_ptr<WebTransfer>>::iterator it) {
    Detach(s, *it->second);
    s.transfers.erase(it);
}

void CollectFinished(ClientState& s) {
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebTransfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        const CURLcode result = msg->data.result;  // msg dies with the handle's removal
        Detach(s, *t);
        t->Complete(result);
        s.finished.push_back(t->id());
    }
}

void Deliver(ClientState& s) {
    std::swap(s.finished, s.delivering);
    for (std::uint64_t id : s.delivering) {
        auto it = s.transfers.find(id);
        if (it == s.transfers.end()) continue;  // cancelled by an earlier callback
        std::unique_ptr<WebTransfer> t = std::move(it->second);
        s.transfers.erase(it);
        if (t->ownerGone()) continue;
        const WebResponse& r = t->response();
        if (!r.ok) Log::Warning("WebRequest: GET " + r.url + " failed: " + r.error);
        if (t->callback()) t->callback()(r);
    }
    s.delivering.clear();
}

}  // namespace

std::uint64_t WebClient::Start(std::string url, const WebHeaders& headers, float timeoutSeconds,
                               Ref<EngineObject> owner, bool owned, WebRequest::Callback onDone) {
    auto& s = State();
    HookIntoEngine(s);
    const std::uint64_t id = s.nextId++;
    auto t = std::make_unique<WebTransfer>(id, std::move(url), owner, owned, std::move(onDone));
    if (t->Prepare(headers, timeoutSeconds)) {
        if (!EnsureCurl(s))
            t->Fail("curl could not be initialised");
        else if (curl_multi_add_handle(s.multi, t->easy()) != CURLM_OK)
            t->Fail("curl refused the transfer");
        else
            t->SetAttached(true);
    }
    if (!t->attached()) s.finished.push_back(id);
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
    if (s.multi) CollectFinished(s);
    Deliver(s);
}

void WebClient::Shutdown() {
    auto& s = State();
    for (auto it = s.transfers.begin(); it != s.transfers.end(); it = s.transfers.begin()) Erase(s, it);
    s.finished.clear();
    if (s.multi) curl_multi_cleanup(s.multi);
    s.multi = nullptr;
    if (s.globalInit) curl_global_cleanup();
    s.globalInit = false;
}

}  // namespace Engine
