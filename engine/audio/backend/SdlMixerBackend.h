#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/backend/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

// Plays through SDL2_mixer. Each voice is one mixer channel; channels are added when all are busy.
// Clips are converted once to the device format (and, for a pitch other than 1, resampled) and kept
// as chunks while the clip lives.
class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the default output device; nullptr and the reason in `error` when there is none.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string_view name() const override { return "sdl-mixer"; }
    int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float pitch, float volume) override;
    void SetVolume(int voice, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    int activeVoices() const override { return _active; }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct ChunkKey {
        const AudioClip* clip;
        int pitchPercent;
        auto operator<=>(const ChunkKey&) const = default;
    };
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;  // detects a dead clip whose address was reused
        std::vector<std::uint8_t> pcm;        // the chunk points into this
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // keeps the chunk's source alive while it plays
        int volume = -1;                        // last value sent to the mixer
        bool busy = false;
    };

    SdlMixerBackend(int frequency, std::uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, int pitchPercent);
    int FreeVoice();
    bool Valid(int voice) const { return voice >= 0 && voice < int(_voices.size()) && _voices[voice].busy; }

    int _deviceFrequency;
    std::uint16_t _deviceFormat;
    int _deviceChannels;
    std::vector<Voice> _voices;
    std::map<ChunkKey, Chunk> _chunks;
    int _active = 0;
    bool _warnedFull = false;
};

}  // namespace Engine
