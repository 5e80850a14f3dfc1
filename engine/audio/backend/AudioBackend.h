#pragma once

#include <memory>
#include <string_view>

namespace Engine {

class AudioClip;

// Where sources' sound goes: the mixer or nowhere. Sources keep their own clock, so a backend only
// starts, adjusts and stops voices. Voice ids are small non-negative ints; -1 means "no voice" and
// every call accepts it as a no-op, so a source that found no free voice still keeps time.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // Starts `clip` from its beginning, `pitch` times as fast; returns the voice or -1.
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float pitch, float volume) = 0;
    // volume 0..1.
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    // Ends the voice and frees its id.
    virtual void Stop(int voice) = 0;
    virtual int activeVoices() const = 0;
};

}  // namespace Engine
