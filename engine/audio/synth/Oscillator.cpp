#include "engine/audio/synth/Oscillator.h"

#include <cmath>
#include <numbers>

namespace Engine {

Oscillator::Oscillator(SoundRecipe::Wave wave, float duty, std::uint32_t seed)
    : _wave(wave), _duty(duty), _state(seed ? seed : 0x9e3779b9u) {}

float Oscillator::Random() {
    // xorshift32: cheap, and the same seed gives the same noise on every machine.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return float(_state) / 2147483648.f - 1.f;
}

float Oscillator::Shape() const {
    const double p = _phase;
    switch (_wave) {
        case SoundRecipe::Wave::Sine: return float(std::sin(2.0 * std::numbers::pi * p));
        // Starts on the edge at 0 so the first sample is silent like the other shapes.
        case SoundRecipe::Wave::Square: return p == 0.0 ? 0.f : (p < _duty ? 1.f : -1.f);
        case SoundRecipe::Wave::Triangle: return float(1.0 - 4.0 * std::fabs(std::fmod(p + 0.25, 1.0) - 0.5));
        case SoundRecipe::Wave::Saw: return float(2.0 * std::fmod(p + 0.5, 1.0) - 1.0);
        case SoundRecipe::Wave::Noise: return _held;
    }
    return 0.f;
}

float Oscillator::Next(float frequency, float sampleRate) {
    if (_wave == SoundRecipe::Wave::Noise && frequency <= 0.f) return Random();
    const float sample = Shape();
    _phase += double(frequency) / sampleRate;
    if (_phase >= 1.0) {
        _phase -= std::floor(_phase);
        if (_wave == SoundRecipe::Wave::Noise) _held = Random();
    }
    return sample;
}

}  // namespace Engine
