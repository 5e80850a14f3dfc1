#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Scientific pitch names: a letter A-G, an optional '#' or 'b', an octave -1..9 ("C4", "F#3", "Bb2").
// Equal temperament with A4 = 440 Hz.
class NoteName {
public:
    static std::optional<float> Frequency(std::string_view name);
};

}  // namespace Engine
