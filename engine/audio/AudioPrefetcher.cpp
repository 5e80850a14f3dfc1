/*
 * Feeds clips through a locked queue to one worker thread. Queue starts the worker on demand, Run
 * takes clips from the front, and Stop drops those still waiting and joins.
 */
#include "engine/audio/AudioPrefetcher.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace Engine {

AudioPrefetcher& AudioPrefetcher::instance() {
    static AudioPrefetcher s_instance;
    static const bool s_hooked = [] {
        Engine::AddShutdownHook([] { s_instance.Stop(); });
        return true;
    }();
    (void)s_hooked;
    return s_instance;
}

void AudioPrefetcher::Queue(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    AudioPrefetcher& p = instance();
    std::lock_guard lock(p._mutex);
    p._queue.push_back(std::move(clip));
    // Not joinable before the first clip and again after Stop, so a clip queued after a shutdown
    // starts a fresh worker.
    if (!p._worker.joinable()) {
        p._stopping = false;
        p._worker = std::thread([&p] { p.Run(); });
    }
    p._wake.notify_one();
}

void AudioPrefetcher::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_stopping) break;
        std::shared_ptr<const AudioClip> clip = std::move(_queue.front());
        _queue.pop_front();
        // Synthesis is slow, so it runs unlocked and Queue need not wait for it.
        lock.unlock();
        clip->Prepare();
        clip.reset();
        lock.lock();
    }
}

void AudioPrefetcher::Stop() {
    {
        std::lock_guard lock(_mutex);
        if (!_worker.joinable()) return;
        _stopping = true;
        _queue.clear();
    }
    // The join must come after the lock is released: Run needs the mutex to see _stopping.
    _wake.notify_one();
    _worker.join();
}

}  // namespace Engine
