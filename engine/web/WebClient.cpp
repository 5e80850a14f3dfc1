#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include <memory>

#include "engine/web/WebTransfer.h"
#include "engine/web/WebTransferBook.h"

namespace Engine {
namespace {

struct ClientState {
    CURLM* multi = nullptr;
    bool globalInit = false;
    WebTransferBook<WebTransfer> book;
};

ClientState& State() {
    static ClientState s;
    return s;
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

void Detach(WebTransfer& t) {
    if (!t.attached()) return;
    curl_multi_remove_handle(State().multi, t.easy());
    t.SetAttached(false);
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
        Detach(*t);
        t->Complete(result);
        s.book.MarkFinished(t->id());
    }
}

}  // namespace

std::uint64_t WebClient::Start(std::string url, const WebHeaders& headers, float timeoutSeconds,
                               Ref<EngineObject> owner, bool owned, WebRequest::Callback onDone) {
    auto& s = State();
    s.book.HookIntoEngine();
    const std::uint64_t id = s.book.NextId();
    auto t = std::make_unique<WebTransfer>(id, std::move(url), owner, owned, std::move(onDone));
    if (t->Prepare(headers, timeoutSeconds)) {
        if (!EnsureCurl(s))
            t->Fail("curl could not be initialised");
        else if (curl_multi_add_handle(s.multi, t->easy()) != CURLM_OK)
            t->Fail("curl refused the transfer");
        else
            t->SetAttached(true);
    }
    if (!t->attached()) s.book.MarkFinished(id);
    s.book.Add(id, std::move(t));
    return id;
}

void WebClient::Cancel(std::uint64_t id) { State().book.Cancel(id, Detach); }

bool WebClient::IsPending(std::uint64_t id) { return State().book.Contains(id); }

int WebClient::pendingCount() { return State().book.size(); }

void WebClient::Poll() {
    auto& s = State();
    if (s.book.empty()) return;
    s.book.DropOrphans(Detach);
    if (s.multi) CollectFinished(s);
    s.book.Deliver();
}

void WebClient::Shutdown() {
    auto& s = State();
    s.book.Clear(Detach);
    if (s.multi) curl_multi_cleanup(s.multi);
    s.multi = nullptr;
    if (s.globalInit) curl_global_cleanup();
    s.globalInit = false;
}

}  // namespace Engine
