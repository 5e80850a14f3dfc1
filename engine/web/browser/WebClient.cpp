#include "engine/web/WebClient.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/web/RequestChecks.h"
#include "engine/web/Utf8Text.h"
#include "engine/web/WebTransferBook.h"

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
    WebResponse answer;

    bool ownerGone() const { return owned && owner.expired(); }
    const WebResponse& response() const { return answer; }
    const WebRequest::Callback& callback() const { return onDone; }
    void Fail(std::string error) {
        answer.ok = false;
        answer.body.clear();
        answer.error = std::move(error);
    }
};

WebTransferBook<Transfer>& Book() {
    static WebTransferBook<Transfer> s_book;
    return s_book;
}

// Runs from the browser's event loop between frames: records the answer for the next Poll.
void OnAnswer(emscripten_fetch_t* fetch, bool transportOk) {
    const auto id = std::uint64_t(reinterpret_cast<std::uintptr_t>(fetch->userData));
    Transfer* found = Book().Find(id);
    // Closing a fetch still in flight reports it here before freeing it: the closer owns it.
    if (!found || found->fetch != fetch) return;
    Transfer& t = *found;
    t.fetch = nullptr;
    t.answer.status = fetch->status;
    if (fetch->numBytes > WebRequest::kMaxBodyBytes) {
        t.Fail("body too large");
    } else {
        t.answer.body.assign(fetch->data ? fetch->data : "", std::size_t(fetch->numBytes));
        const int status = fetch->status;
        if (!transportOk && status == 0) {
            // The browser hides why (refused, unreachable, CORS); only the clock tells a timeout.
            t.Fail(emscripten_get_now() - t.startedMs >= t.timeoutMs * 0.99 ? "timeout" : "network error");
        } else if (status < 200 || status > 299) {
            if (!IsUtf8Text(t.answer.body)) t.answer.body.clear();
            t.answer.error = "HTTP " + std::to_string(status);
        } else if (!IsUtf8Text(t.answer.body)) {
            t.Fail("body is not text");
        } else {
            t.answer.ok = true;
        }
    }
    emscripten_fetch_close(fetch);
    Book().MarkFinished(id);
}

void OnSuccess(emscripten_fetch_t* fetch) {
    OnAnswer(fetch, true);
}
void OnError(emscripten_fetch_t* fetch) {
    OnAnswer(fetch, false);
}

bool Send(Transfer& t, const WebHeaders& headers, float timeoutSeconds) {
    if (!RequestChecks::IsWebUrl(t.answer.url)) {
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
    if (!(timeoutSeconds > 0.f) || !std::isfinite(timeoutSeconds))
        timeoutSeconds = WebRequest::kDefaultTimeoutSeconds;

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
    t.fetch = emscripten_fetch(&attr, t.answer.url.c_str());
    if (!t.fetch) {
        t.Fail("the browser refused the request");
        return false;
    }
    return true;
}

// Closing a fetch in flight aborts it; its error report then finds no fetch to answer.
void Stop(Transfer& t) {
    if (emscripten_fetch_t* fetch = std::exchange(t.fetch, nullptr)) emscripten_fetch_close(fetch);
}

}  // namespace

std::uint64_t WebClient::Start(std::string url, const WebHeaders& headers, float timeoutSeconds,
                               Ref<EngineObject> owner, bool owned, WebRequest::Callback onDone) {
    auto& book = Book();
    book.HookIntoEngine();
    const std::uint64_t id = book.NextId();
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->owner = owner;
    t->owned = owned;
    t->onDone = std::move(onDone);
    t->answer.url = std::move(url);
    if (!Send(*t, headers, timeoutSeconds)) book.MarkFinished(id);
    book.Add(id, std::move(t));
    return id;
}

void WebClient::Cancel(std::uint64_t id) {
    Book().Cancel(id, Stop);
}

bool WebClient::IsPending(std::uint64_t id) {
    return Book().Contains(id);
}

int WebClient::pendingCount() {
    return Book().size();
}

void WebClient::Poll() {
    auto& book = Book();
    if (book.empty()) return;
    book.DropOrphans(Stop);
    book.Deliver();
}

void WebClient::Shutdown() {
    Book().Clear(Stop);
}

}  // namespace Engine
