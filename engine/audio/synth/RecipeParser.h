#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/audio/synth/SoundRecipe.h"

namespace Engine {

// Reads a sound recipe document. Strict: an unknown member, a value of the wrong type or out of
// range fails the whole recipe with a message naming the member ("layers[1].envelope.attack: ..."),
// so a designer's typo is reported instead of quietly changing the sound.
//
//   one-shot: {"duration": s, "sampleRate": 44100, "volume": v, "seed": n, "layers": [layer, ...]}
//   music:    {"sampleRate": ..., "volume": ..., "sequence": {"bpm": b, "stepsPerBeat": 4, "loopSteps": n,
//              "tracks": [{"instrument": layer, "pattern": "C4 - E4 = | x -", "gate": 0.9}, ...]}}
//   layer:    {"wave": "sine|square|triangle|saw|noise", "frequency": 440 | "A4" | [chord...],
//              "sweep": {"to": Hz | note, "curve": "linear|exponential"},
//              "envelope": {"attack", "decay", "sustain", "release"}, "vibrato": {"rate", "depth"},
//              "volume", "start", "length", "duty", "lowpass", "highpass"}
//   pattern:  one token per step: a note or notes joined by '+', "x" (the instrument's own pitch),
//             "-" (rest), "=" (hold the previous note); '|' only separates bars for the reader.
//   caps:     a chord (a layer's frequencies, a step's notes) of at most 8 notes; at most 16 layers
//             or tracks; at most 60 s.
class RecipeParser {
public:
    static std::optional<SoundRecipe> Parse(const nlohmann::json& doc, std::string& error);
    // The length a recipe means to have, read as leniently as possible: its duration, else its
    // sequence's loop, else 0.1 s. Gives a broken recipe's silence the right length.
    static float DeclaredLength(const nlohmann::json& doc);
};

}  // namespace Engine
