#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {

class AudioClip;

// Synthesises clips on a worker thread in the order they were loaded, so the main thread neither
// waits for the music at start-up nor stutters on a sound's first play. A clip played before its
// turn is made on the spot (AudioClip::data waits for the worker if it is already at that clip).
// Engine shutdown stops the worker after the clip in hand.
class AudioPrefetcher {
public:
    static void Queue(std::shared_ptr<const AudioClip> clip);

    ~AudioPrefetcher() { Stop(); }

private:
    AudioPrefetcher() = default;
    static AudioPrefetcher& instance();
    void Run();
    void Stop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<const AudioClip>> _queue;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace Engine
