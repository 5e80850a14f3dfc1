/*
 * Keeps a sound's samples either handed over whole or as a function that makes them later. The
 * first constructor marks the clip ready at once; the second stores the function, which Prepare
 * runs under a once flag. data() goes through Prepare, so a reader gets finished samples whichever
 * thread made them.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace Engine {

namespace {

void CheckFormat(int channels, int frequency) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("AudioClip: channels must be 1 or 2");
    if (frequency < 8000 || frequency > 192000)
        throw std::invalid_argument("AudioClip: frequency must be between 8000 and 192000 Hz");
}

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _frequency(frequency), _frames(0), _data(std::move(samples)) {
    CheckFormat(channels, frequency);
    // CheckFormat has ruled out zero channels, so the remainder is defined. Five stereo samples
    // throw; six give 3 frames.
    if (_data.size() % std::size_t(channels) != 0)
        throw std::invalid_argument("AudioClip: sample count is not a whole number of frames");
    _frames = int(_data.size() / std::size_t(channels));
    _ready = true;
}

AudioClip::AudioClip(std::string name, int channels, int frequency, int frames, Synthesis synthesis)
    : _name(std::move(name)), _channels(channels), _frequency(frequency), _frames(frames),
      _synthesis(std::move(synthesis)) {
    CheckFormat(channels, frequency);
    if (frames < 0) throw std::invalid_argument("AudioClip: sample count is not a whole number of frames");
}

void AudioClip::Prepare() const {
    // Concurrent callers wait here for the first. If the synthesis throws, the flag stays unset
    // and the next call tries again.
    std::call_once(_prepared, [this] {
        if (_synthesis) {
            _data = _synthesis();
            _data.resize(std::size_t(_frames) * std::size_t(_channels), 0.f);
            _synthesis = nullptr;
        }
        // Pairs with the acquire load in ready(): a thread that sees true also sees the filled
        // samples.
        _ready.store(true, std::memory_order_release);
    });
}

std::span<const float> AudioClip::data() const {
    Prepare();
    return _data;
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, int channels, int frequency,
                                                      std::span<const std::int16_t> samples) {
    std::vector<float> data(samples.size());
    // Maps -32768 to exactly -1, while 32767 stays just under 1.
    for (std::size_t i = 0; i < samples.size(); ++i) data[i] = float(samples[i]) / 32768.f;
    return std::make_shared<const AudioClip>(std::move(name), channels, frequency, std::move(data));
}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, float seconds, int frequency) {
    // Rounds to the nearest frame: 0.1 s at 44100 Hz gives 4410. Zero or negative seconds give an
    // empty clip.
    std::size_t frames = seconds > 0.f ? std::size_t(double(seconds) * frequency + 0.5) : 0;
    return std::make_shared<const AudioClip>(std::move(name), 1, frequency, std::vector<float>(frames, 0.f));
}

}  // namespace Engine
