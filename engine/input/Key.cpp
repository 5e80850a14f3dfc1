/*
 * Translates SDL key codes into Key values and converts keys to and from the names scripts use.
 * The name table is indexed by the enum's numeric value, so the enum, the table and the range
 * arithmetic in KeyFromSdl depend on the same order.
 */
#include "engine/input/Key.h"

#include <iterator>
#include <cctype>

namespace Engine {
namespace {

// Entry i names Key(i), so a new key needs the same place here as in the enum. The static_assert
// below catches a wrong count, not two swapped names.
constexpr std::string_view kNames[] = {
    "Unknown",   "Escape",     "Return",   "Space",     "Backspace", "Tab",      "Delete",   "Left",
    "Right",     "Up",         "Down",     "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt",
    "RightAlt",  "A",          "B",        "C",         "D",         "E",        "F",        "G",
    "H",         "I",          "J",        "K",         "L",         "M",        "N",        "O",
    "P",         "Q",          "R",        "S",         "T",         "U",        "V",        "W",
    "X",         "Y",          "Z",        "Num0",      "Num1",      "Num2",     "Num3",     "Num4",
    "Num5",      "Num6",       "Num7",     "Num8",      "Num9",      "F1",       "F2",       "F3",
    "F4",        "F5",         "F6",       "F7",        "F8",        "F9",       "F10",      "F11",
    "F12",
};
static_assert(std::size(kNames) == kKeyCount, "one name per key");

Key Offset(Key first, int n) { return Key(int(first) + n); }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // std::tolower is undefined for negative values other than EOF, hence the casts to unsigned
    // char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

Key KeyFromSdl(SDL_Keycode code) {
    // Works because the SDL codes and the enum both run without gaps: SDLK_c - SDLK_a is 2, and
    // Key::A + 2 is Key::C.
    if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Num0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        case SDLK_RCTRL: return Key::RightCtrl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::Unknown;
    }
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Starts at 1 so that the text "Unknown" gives nothing instead of a key.
    for (int i = 1; i < kKeyCount; ++i)
        if (SameIgnoringCase(kNames[i], name)) return Key(i);
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    int i = int(key);
    // Key::Count, or a value cast from outside the enum, reads as "Unknown" instead of indexing
    // past the table.
    return i >= 0 && i < kKeyCount ? kNames[i] : kNames[0];
}

}  // namespace Engine
