#include "engine/web/WebClient.h"

#include <memory>

#include "engine/web/WebTransfer.h"
#include "engine/web/WebTransferBook.h"
#include "engine/web/WebWorker.h"

namespace Engine {
namespace {

struct ClientState {
    WebTransferBook<WebTransfer> book;
    WebWorker worker;
    std::vector<std::uint64_t> collected;

    // The worker stops before the book frees what it drives, and curl goes last.
    void StopAll() {
        worker.Stop();
        book.Clear([this](WebTransfer& t) { worker.Detach(t); });
        worker.Close();
    }
    // A process that ends without engine shutdown still joins the thread first.
    ~ClientState() { StopAll(); }
};

ClientState& State() {
    static ClientState s;
    return s;
}

// A cancelled or orphaned transfer the worker drives goes back to it to be taken out and freed.
void Stop(std::unique_ptr<WebTransfer>& t) {
    if (!t->handedOver()) return;
    t->ReleaseCaller();
    State().worker.Retire(std::move(t));
}

}  // namespace

std::uint64_t WebClient::Start(std::string url, const WebHeaders& headers, float timeoutSeconds,
                               Ref<EngineObject> owner, bool owned, WebRequest::Callback onDone) {
    auto& s = State();
    s.book.HookIntoEngine();
    const std::uint64_t id = s.book.NextId();
    auto t = std::make_unique<WebTransfer>(id, std::move(url), owner, owned, std::move(onDone));
    if (t->Prepare(headers, timeoutSeconds)) {
        if (!s.worker.Start()) {
            t->Fail("curl could not be initialised");
        } else {
            t->SetHandedOver();
            s.worker.Submit(*t);
        }
    }
    if (!t->handedOver()) s.book.MarkFinished(id);
    s.book.Add(id, std::move(t));
    return id;
}

void WebClient::Cancel(std::uint64_t id) { State().book.Cancel(id, Stop); }

bool WebClient::IsPending(std::uint64_t id) { return State().book.Contains(id); }

int WebClient::pendingCount() { return State().book.size(); }

void WebClient::Poll() {
    auto& s = State();
    if (s.book.empty()) return;
    s.book.DropOrphans(Stop);
    if (s.worker.running()) {
        s.worker.TakeFinished(s.collected);
        for (std::uint64_t id : s.collected) s.book.MarkFinished(id);
        s.collected.clear();
    }
    s.book.Deliver();
}

void WebClient::Shutdown() { State().StopAll(); }

}  // namespace Engine
