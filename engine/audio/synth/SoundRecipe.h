#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

// A sound described as data (parsed from assets/Audio/*.json by RecipeParser, rendered by SoundSynth):
// layers of oscillators for effects, or a step sequence for music loops.
struct SoundRecipe {
    enum class Wave { Sine, Square, Triangle, Saw, Noise };
    enum class Curve { Linear, Exponential };

    // Times in seconds, sustain a level 0..1. The release ends with the layer or note.
    struct Envelope {
        float attack = 0.005f;
        float decay = 0.f;
        float sustain = 1.f;
        float release = 0.02f;
    };
    struct Vibrato {
        float rate = 5.f;   // Hz
        float depth = 0.f;  // semitones
    };
    struct Layer {
        Wave wave = Wave::Sine;
        // One tone or a chord. Empty only for noise, which is then white; with a frequency, noise
        // holds each random value for one period (a pitched crunch).
        std::vector<float> frequencies;
        // End frequency over start frequency, reached at the end of the layer or note.
        float sweepRatio = 1.f;
        Curve sweepCurve = Curve::Exponential;
        Envelope envelope;
        Vibrato vibrato;
        float volume = 1.f;
        float start = 0.f;    // seconds into the clip
        float length = 0.f;   // seconds; 0 = until the clip ends
        float duty = 0.5f;    // square waves: the high part of a period
        float lowpass = 0.f;  // cut-off Hz of a one-pole filter, 0 = off
        float highpass = 0.f;
    };
    struct Step {
        enum class Kind { Rest, Hold, Note };
        Kind kind = Kind::Rest;
        std::vector<float> frequencies;  // a Note without any plays the instrument's own
    };
    struct Track {
        Layer instrument;
        std::vector<Step> steps;  // repeated to fill the loop
        float gate = 1.f;         // share of its steps a note sounds
    };
    struct Sequence {
        float bpm = 120.f;
        int stepsPerBeat = 4;
        int loopSteps = 0;
        std::vector<Track> tracks;

        double stepSeconds() const { return 60.0 / (double(bpm) * stepsPerBeat); }
        double lengthSeconds() const { return stepSeconds() * loopSteps; }
    };

    int sampleRate = 44100;
    float duration = 0.f;  // one-shots; a sequence's length comes from its steps
    float volume = 1.f;
    std::uint32_t seed = 1;
    std::vector<Layer> layers;
    std::optional<Sequence> sequence;
};

}  // namespace Engine
