#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Immutable PCM sound: mono or stereo, interleaved float samples in [-1, 1]. Shared between the
// library, the sources playing it and the backend's converted copy.
class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    // Throws std::invalid_argument for a channel count other than 1 or 2, a frequency outside
    // 8000..192000 Hz, or a sample count that is not a whole number of frames.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    static std::shared_ptr<const AudioClip> FromInt16(std::string name, int channels, int frequency,
                                                      std::span<const std::int16_t> samples);
    // Mono silence of `seconds` (a broken recipe still gives the caller a clip of the right length).
    static std::shared_ptr<const AudioClip> Silent(std::string name, float seconds,
                                                   int frequency = kDefaultFrequency);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Frames, i.e. samples per channel.
    int samples() const { return int(_data.size()) / _channels; }
    float length() const { return float(samples()) / float(_frequency); }
    // Interleaved, channels() values per frame.
    std::span<const float> data() const { return _data; }

private:
    std::string _name;
    int _channels;
    int _frequency;
    std::vector<float> _data;
};

}  // namespace Engine
