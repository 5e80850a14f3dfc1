#pragma once

#include <cstdint>

#include "engine/audio/synth/SoundRecipe.h"

namespace Engine {

// One voice of a layer: a phase accumulator, so sweeps and vibrato bend the pitch without clicks.
// Every shape starts at 0 on phase 0. Noise comes from a seeded generator, so a recipe always renders
// the same samples.
class Oscillator {
public:
    Oscillator(SoundRecipe::Wave wave, float duty, std::uint32_t seed);

    // The next sample at `frequency` Hz; for noise, a frequency of 0 gives white noise.
    float Next(float frequency, float sampleRate);

private:
    float Shape() const;
    float Random();

    SoundRecipe::Wave _wave;
    float _duty;
    double _phase = 0.0;
    std::uint32_t _state;
    float _held = 0.f;
};

}  // namespace Engine
