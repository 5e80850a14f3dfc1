#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/web/WebTransfer.h"

namespace Engine {

// Drives curl's multi handle on a thread of its own, so the frame loop never does socket work: the
// main thread hands prepared transfers over and collects the ids of finished ones, each under a short
// lock on reused vectors. While a transfer is handed over only this thread touches its curl side (the
// easy handle, the body, the response); the main thread reads the response once the id came back.
// One multi handle for the client's life keeps connections to a host open for the next request.
class WebWorker {
public:
    WebWorker() = default;
    ~WebWorker();
    WebWorker(const WebWorker&) = delete;
    WebWorker& operator=(const WebWorker&) = delete;

    // Sets curl up and starts the thread; true when it runs (again a no-op once running).
    bool Start();
    bool running() const { return _thread.joinable(); }

    // The transfer stays owned by the caller; its id comes back from TakeFinished when it is done.
    void Submit(WebTransfer& transfer);
    // Ends a submitted transfer and frees it on this thread; the caller has released its own parts.
    void Retire(std::unique_ptr<WebTransfer> transfer);
    // Swaps the ids finished since the last call into `ids` (which must arrive empty).
    void TakeFinished(std::vector<std::uint64_t>& ids);

    // Joins the thread; what was submitted and not finished is still in the multi handle, and Detach
    // takes each out. Close then cleans curl up.
    void Stop();
    void Detach(WebTransfer& transfer);
    void Close();

private:
    // While requests come and go the thread stays awake, picking hand-overs up within kAwakeWaitMs, so
    // handing over costs the frame no system call; kLingerMs after the last it sleeps until woken.
    static constexpr int kAwakeWaitMs = 1;
    static constexpr int kLingerMs = 250;
    static constexpr int kIdleWaitMs = 1000;
    static constexpr std::size_t kQueueCapacity = 64;

    void WakeIfAsleep();
    void Run();
    bool HandOversWaiting();
    void TakeHandOvers();
    // Moves every transfer on and hands over what finished; true while anything is in flight or moved.
    bool CollectFinished();

    CURLM* _multi = nullptr;
    bool _globalInit = false;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    std::atomic<bool> _asleep{false};

    std::mutex _lock;  // guards the three hand-over lists below
    std::vector<WebTransfer*> _submitted;
    std::vector<std::unique_ptr<WebTransfer>> _retired;
    std::vector<std::uint64_t> _finished;

    // This thread's own side of the hand-over, swapped with the lists above so both keep capacity.
    std::vector<WebTransfer*> _adding;
    std::vector<std::unique_ptr<WebTransfer>> _freeing;
    std::vector<std::uint64_t> _done;
};

}  // namespace Engine
