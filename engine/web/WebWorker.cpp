#include "engine/web/WebWorker.h"

#include <chrono>

#include "engine/web/WebClient.h"

namespace Engine {

WebWorker::~WebWorker() {
    Stop();
    Close();
}

bool WebWorker::Start() {
    if (running()) return true;
    if (!_globalInit) {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
        _globalInit = true;
    }
    if (!_multi) {
        _multi = curl_multi_init();
        if (!_multi) return false;
        // As browsers do: more requests to one host wait for a free connection instead of flooding it.
        curl_multi_setopt(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, long(WebClient::kConnectionsPerHost));
    }
    for (auto* list : {&_submitted, &_adding}) list->reserve(kQueueCapacity);
    for (auto* list : {&_retired, &_freeing}) list->reserve(kQueueCapacity);
    for (auto* list : {&_finished, &_done}) list->reserve(kQueueCapacity);
    _stopping = false;
    _thread = std::thread([this] { Run(); });
    return true;
}

void WebWorker::Submit(WebTransfer& transfer) {
    {
        std::lock_guard guard(_lock);
        _submitted.push_back(&transfer);
    }
    WakeIfAsleep();
}

void WebWorker::Retire(std::unique_ptr<WebTransfer> transfer) {
    {
        std::lock_guard guard(_lock);
        _retired.push_back(std::move(transfer));
    }
    WakeIfAsleep();
}

void WebWorker::WakeIfAsleep() {
    if (_asleep.exchange(false)) curl_multi_wakeup(_multi);
}

void WebWorker::TakeFinished(std::vector<std::uint64_t>& ids) {
    std::lock_guard guard(_lock);
    std::swap(_finished, ids);
}

void WebWorker::Stop() {
    if (!running()) return;
    _stopping = true;
    curl_multi_wakeup(_multi);
    _thread.join();
    // Hand-overs the thread never took: submitted ones are still the caller's, retired ones go now.
    TakeHandOvers();
    _finished.clear();
    _done.clear();
}

void WebWorker::Detach(WebTransfer& transfer) {
    if (!transfer.attached()) return;
    curl_multi_remove_handle(_multi, transfer.easy());
    transfer.SetAttached(false);
}

void WebWorker::Close() {
    if (_multi) curl_multi_cleanup(_multi);
    _multi = nullptr;
    if (_globalInit) curl_global_cleanup();
    _globalInit = false;
}

void WebWorker::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastBusy = Clock::now();
    while (!_stopping) {
        TakeHandOvers();
        const bool busy = CollectFinished();
        if (_stopping) break;
        const Clock::time_point now = Clock::now();
        if (busy) lastBusy = now;
        int waitMs = kAwakeWaitMs;
        if (now - lastBusy > std::chrono::milliseconds(kLingerMs)) {
            // Going to sleep: from here a hand-over wakes the thread, so one that came in before the
            // flag was seen must not wait out the sleep.
            _asleep = true;
            if (HandOversWaiting()) {
                _asleep = false;
                continue;
            }
            waitMs = kIdleWaitMs;
        }
        // Returns on socket activity, curl's own next timeout, a wake-up, or after `waitMs`.
        curl_multi_poll(_multi, nullptr, 0, waitMs, nullptr);
        _asleep = false;
    }
}

bool WebWorker::HandOversWaiting() {
    std::lock_guard guard(_lock);
    return !_submitted.empty() || !_retired.empty();
}

void WebWorker::TakeHandOvers() {
    {
        std::lock_guard guard(_lock);
        std::swap(_submitted, _adding);
        std::swap(_retired, _freeing);
    }
    // Added before retiring: a transfer cancelled right after its start may come in the same batch.
    for (WebTransfer* t : _adding) {
        if (!t->Open()) {
            _done.push_back(t->id());
        } else if (curl_multi_add_handle(_multi, t->easy()) == CURLM_OK) {
            t->SetAttached(true);
        } else {
            t->Fail("curl refused the transfer");
            t->Close();
            _done.push_back(t->id());
        }
    }
    _adding.clear();
    for (auto& t : _freeing) Detach(*t);
    _freeing.clear();
}

bool WebWorker::CollectFinished() {
    const bool handedOver = !_done.empty();
    int running = 0;
    curl_multi_perform(_multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(_multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebTransfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        const CURLcode result = msg->data.result;  // msg dies with the handle's removal
        Detach(*t);
        t->Complete(result);
        t->Close();
        _done.push_back(t->id());
    }
    const bool busy = running > 0 || handedOver || !_done.empty();
    if (_done.empty()) return busy;
    std::lock_guard guard(_lock);
    _finished.insert(_finished.end(), _done.begin(), _done.end());
    _done.clear();
    return busy;
}

}  // namespace Engine
