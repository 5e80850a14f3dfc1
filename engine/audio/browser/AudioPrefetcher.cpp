#include "engine/audio/AudioPrefetcher.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

// The browser build runs on the page's one thread: clips are synthesised one per frame at the end of
// the frame instead of on a worker, so start-up is not held up and no frame makes more than one.
namespace Engine {

AudioPrefetcher& AudioPrefetcher::instance() {
    static AudioPrefetcher s_instance;
    static const bool s_hooked = [] {
        Engine::AddSystem(FramePhase::EndOfFrame, 0, [] { s_instance.Run(); });
        Engine::AddShutdownHook([] { s_instance.Stop(); });
        return true;
    }();
    (void)s_hooked;
    return s_instance;
}

void AudioPrefetcher::Queue(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    AudioPrefetcher& p = instance();
    p._stopping = false;
    p._queue.push_back(std::move(clip));
}

void AudioPrefetcher::Run() {
    if (_stopping || _queue.empty()) return;
    std::shared_ptr<const AudioClip> clip = std::move(_queue.front());
    _queue.pop_front();
    clip->Prepare();
}

void AudioPrefetcher::Stop() {
    _stopping = true;
    _queue.clear();
}

}  // namespace Engine
