#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/synth/SoundRecipe.h"

namespace Engine {

class AudioClip;

// Renders recipes to mono clips, so the game ships sounds and music without audio files.
// Deterministic: a recipe (with its seed) always gives the same samples.
class SoundSynth {
public:
    // The clip, rendered now.
    static std::shared_ptr<const AudioClip> Render(const SoundRecipe& recipe, std::string name);
    // Parses the recipe and gives its clip, rendered when its samples are first needed. A bad recipe
    // gives silence of its declared length (or 0.1 s) and the reason in `error`; a good one leaves
    // `error` empty.
    static std::shared_ptr<const AudioClip> FromJson(const nlohmann::json& doc, std::string name, std::string& error);

private:
    static std::size_t FrameCount(const SoundRecipe& recipe);
    static std::vector<float> RenderSamples(const SoundRecipe& recipe);
    // Adds one layer (or one sequenced note) to `out`, starting at sample `first`. With `wrap`, samples
    // past the end continue at the start: a music loop's last note rings into its first bar.
    static void AddLayer(const SoundRecipe::Layer& layer, std::span<const float> frequencies, std::size_t first,
                         std::size_t count, float sampleRate, std::uint32_t seed, std::vector<float>& out, bool wrap);
    static void RenderSequence(const SoundRecipe& recipe, std::vector<float>& out);
};

}  // namespace Engine
