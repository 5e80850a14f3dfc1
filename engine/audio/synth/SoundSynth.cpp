/*
 * Renders a SoundRecipe into mono float samples. RenderSamples starts from a silent buffer of the
 * full length; one-shot layers go straight to AddLayer, while RenderSequence turns each note into
 * an AddLayer call. These calls add to the buffer, so overlapping sounds mix, and the recipe's
 * volume and the clamp to -1..1 are applied last, to the finished mix. Render does the work at
 * once, whereas FromJson gives the clip a frame count and a callback, both sized by FrameCount.
 */
#include "engine/audio/synth/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/RecipeParser.h"

namespace Engine {
namespace {

using Recipe = SoundRecipe;

// Shortest attack and release: a jump from or to silence clicks.
constexpr double kMinRamp = 0.002;

double EnvelopeGain(const Recipe::Envelope& e, double t, double length) {
    const double attack = std::max<double>(e.attack, kMinRamp);
    // A note shorter than its release fades over its whole length instead.
    const double release = std::min(std::max<double>(e.release, kMinRamp), length);
    double gain;
    // With a decay of 0 the second test cannot hold once the attack is over, so the division by
    // e.decay is not reached.
    if (t < attack) gain = t / attack;
    else if (t < attack + e.decay) gain = 1.0 - (1.0 - e.sustain) * (t - attack) / e.decay;
    else gain = e.sustain;
    // Multiplies the gain reached so far, so a note that ends during its attack or decay fades
    // without a jump. With sustain 0.5, length 1 s and release 0.2 s, the gain at 0.9 s is 0.5 *
    // 0.5 = 0.25.
    if (t > length - release) gain *= std::max(0.0, (length - t) / release);
    return gain;
}

// u runs from 0 at the start towards 1 at the end. Halfway to a ratio of 4, the linear curve gives
// 2.5 and the exponential one 2, which is an even glide in pitch.
double SweepRatio(const Recipe::Layer& layer, double u) {
    if (layer.sweepRatio == 1.f) return 1.0;
    return layer.sweepCurve == Recipe::Curve::Linear ? 1.0 + (layer.sweepRatio - 1.0) * u
                                                      : std::pow(double(layer.sweepRatio), u);
}

// One-pole filter coefficient for a cut-off frequency.
float OnePole(float cutoff, float sampleRate) {
    return float(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / sampleRate));
}

std::size_t Samples(double seconds, int sampleRate) { return std::size_t(std::llround(seconds * sampleRate)); }

}  // namespace

void SoundSynth::AddLayer(const Recipe::Layer& layer, std::span<const float> frequencies, std::size_t first,
                          std::size_t count, float sampleRate, std::uint32_t seed, std::vector<float>& out, bool wrap) {
    if (count == 0 || out.empty()) return;
    // A single voice at 0 Hz, which makes the Oscillator give white noise. It also keeps perVoice
    // from dividing by zero.
    static constexpr float kWhite[] = {0.f};
    if (frequencies.empty()) frequencies = kWhite;

    std::vector<float> voice(count, 0.f);
    // Shares the level among the voices, so a chord peaks no higher than a single tone.
    const float perVoice = 1.f / float(frequencies.size());
    for (std::size_t v = 0; v < frequencies.size(); ++v) {
        // Each voice gets its own seed; otherwise the noise voices of a chord would draw the same
        // random values.
        Oscillator osc(layer.wave, layer.duty, seed + std::uint32_t(v) * 7919u);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = double(i) / sampleRate;
            double f = frequencies[v] * SweepRatio(layer, double(i) / double(count));
            if (layer.vibrato.depth > 0.f)
                f *= std::exp2(layer.vibrato.depth * std::sin(2.0 * std::numbers::pi * layer.vibrato.rate * t) / 12.0);
            voice[i] += osc.Next(float(f), sampleRate) * perVoice;
        }
    }

    // A coefficient of 1 makes `low` follow the input exactly, which turns the low-pass off.
    const float lowA = layer.lowpass > 0.f ? OnePole(layer.lowpass, sampleRate) : 1.f;
    const float highA = layer.highpass > 0.f ? OnePole(layer.highpass, sampleRate) : 0.f;
    float low = 0.f, highBase = 0.f;
    const double length = double(count) / sampleRate;
    for (std::size_t i = 0; i < count; ++i) {
        low += lowA * (voice[i] - low);
        highBase += highA * (low - highBase);
        // The high-pass subtracts a slowly following average, highBase, and leaves the quick
        // changes.
        const float filtered = layer.highpass > 0.f ? low - highBase : low;
        const float sample = filtered * layer.volume * float(EnvelopeGain(layer.envelope, double(i) / sampleRate, length));
        std::size_t at = first + i;
        if (at >= out.size()) {
            if (!wrap) break;
            at %= out.size();
        }
        out[at] += sample;
    }
}

void SoundSynth::RenderSequence(const Recipe& recipe, std::vector<float>& out) {
    const Recipe::Sequence& seq = *recipe.sequence;
    const double step = seq.stepSeconds();
    for (std::size_t t = 0; t < seq.tracks.size(); ++t) {
        const Recipe::Track& track = seq.tracks[t];
        const std::size_t pattern = track.steps.size();
        // Each track has its own noise, continuing from note to note like a drum machine's.
        std::uint32_t seed = recipe.seed + std::uint32_t(t) * 104729u;
        for (int s = 0; s < seq.loopSteps; ++s) {
            const Recipe::Step& note = track.steps[std::size_t(s) % pattern];
            if (note.kind != Recipe::Step::Kind::Note) continue;
            int held = 1;
            // Counts the holds after the note, across pattern repeats but not past the loop's end.
            // The outer loop then skips those steps, as they are not notes.
            while (s + held < seq.loopSteps &&
                   track.steps[std::size_t(s + held) % pattern].kind == Recipe::Step::Kind::Hold)
                ++held;
            const std::span<const float> pitch = note.frequencies.empty() ? std::span<const float>(track.instrument.frequencies)
                                                                          : std::span<const float>(note.frequencies);
            // Computed from the step number rather than by adding up rounded lengths, so rounding
            // errors do not build up over the loop.
            const std::size_t first = Samples(s * step, recipe.sampleRate);
            // The gate shortens the held time as a whole: two steps of 0.125 s at gate 0.5 sound
            // for 0.125 s, 5513 samples at 44100 Hz.
            const std::size_t count = Samples(held * step * track.gate, recipe.sampleRate);
            AddLayer(track.instrument, pitch, first, count, float(recipe.sampleRate), seed++, out, true);
        }
    }
}

std::size_t SoundSynth::FrameCount(const Recipe& recipe) {
    const double length = recipe.sequence ? recipe.sequence->lengthSeconds() : double(recipe.duration);
    return Samples(length, recipe.sampleRate);
}

std::vector<float> SoundSynth::RenderSamples(const Recipe& recipe) {
    std::vector<float> samples(FrameCount(recipe), 0.f);
    if (recipe.sequence) {
        RenderSequence(recipe, samples);
    } else {
        for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
            const Recipe::Layer& layer = recipe.layers[i];
            const std::size_t first = Samples(layer.start, recipe.sampleRate);
            // Besides skipping a layer that starts after the clip's end, this keeps the unsigned
            // subtraction below from wrapping.
            if (first >= samples.size()) continue;
            const std::size_t rest = samples.size() - first;
            const std::size_t count = layer.length > 0.f ? std::min(rest, Samples(layer.length, recipe.sampleRate)) : rest;
            AddLayer(layer, layer.frequencies, first, count, float(recipe.sampleRate),
                     recipe.seed + std::uint32_t(i) * 104729u, samples, false);
        }
    }
    for (float& s : samples) s = std::clamp(s * recipe.volume, -1.f, 1.f);
    return samples;
}

std::shared_ptr<const AudioClip> SoundSynth::Render(const Recipe& recipe, std::string name) {
    return std::make_shared<const AudioClip>(std::move(name), 1, recipe.sampleRate, RenderSamples(recipe));
}

std::shared_ptr<const AudioClip> SoundSynth::FromJson(const nlohmann::json& doc, std::string name, std::string& error) {
    error.clear();
    if (std::optional<Recipe> recipe = RecipeParser::Parse(doc, error)) {
        // Lets the clip know its length before anything is rendered. The callback owns the recipe,
        // because it may run long after this function has returned.
        const int frames = int(FrameCount(*recipe));
        return std::make_shared<const AudioClip>(std::move(name), 1, recipe->sampleRate, frames,
                                                 [recipe = std::move(*recipe)] { return RenderSamples(recipe); });
    }
    return AudioClip::Silent(std::move(name), RecipeParser::DeclaredLength(doc));
}

}  // namespace Engine
