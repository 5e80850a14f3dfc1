#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Immutable PCM sound: mono or stereo, interleaved float samples in [-1, 1]. Shared between the
// library, the sources playing it and the backend's converted copy.
//
// A synthesised clip knows its length at once and makes its samples only when they are first
// needed (data(), or Prepare on a worker thread ahead of time): sources keep time by the length
// alone, so a run without sound never pays for synthesis.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;
    // Makes the interleaved samples of the whole clip.
    using Synthesis = std::function<std::vector<float>()>;

    // Throws std::invalid_argument for a channel count other than 1 or 2, a frequency outside
    // 8000..192000 Hz, or a sample count that is not a whole number of frames.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);
    // A clip of `frames` frames whose samples `synthesis` makes on first need; the same checks, and
    // a negative frame count is refused as well. Samples it makes beyond the length are dropped and
    // missing ones are silence, so the length never changes.
    AudioClip(std::string name, int channels, int frequency, int frames, Synthesis synthesis);

    static std::shared_ptr<const AudioClip> FromInt16(std::string name, int channels, int frequency,
                                                      std::span<const std::int16_t> samples);
    // Mono silence of `seconds` (a broken recipe still gives the caller a clip of the right length).
    static std::shared_ptr<const AudioClip> Silent(std::string name, float seconds,
                                                   int frequency = kDefaultFrequency);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Frames, i.e. samples per channel.
    int samples() const { return _frames; }
    float length() const { return float(samples()) / float(_frequency); }
    // Interleaved, channels() values per frame; synthesises them first if no one has yet (waiting
    // for a worker that is at it).
    std::span<const float> data() const;
    // Makes the samples now; safe from any thread, and a no-op once they exist.
    void Prepare() const;
    // Whether the samples exist yet.
    bool ready() const { return _ready.load(std::memory_order_acquire); }

private:
    std::string _name;
    int _channels;
    int _frequency;
    int _frames;
    mutable Synthesis _synthesis;
    mutable std::once_flag _prepared;
    mutable std::vector<float> _data;
    mutable std::atomic<bool> _ready{false};
};

}  // namespace Engine
