/*
 * Turns a pitch name into Hz in one pass from left to right, giving nullopt when a character does
 * not fit.
 */
#include "engine/audio/synth/NoteName.h"

#include <cmath>

namespace Engine {

std::optional<float> NoteName::Frequency(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    // Semitones above C of the same octave.
    static constexpr int kLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kLetter[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') semitone += 1, ++i;
    else if (name[i] == 'b') semitone -= 1, ++i;

    bool negative = i < name.size() && name[i] == '-';
    if (negative) ++i;
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return std::nullopt;
    int octave = (name[i] - '0') * (negative ? -1 : 1);
    if (negative && octave != -1) return std::nullopt;

    // MIDI numbering puts C-1 at 0 and A4 at 69: "C4" gives 12 * 5 + 0 = 60, nine semitones below
    // A4, about 261.6 Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return float(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

}  // namespace Engine
