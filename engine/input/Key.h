#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <SDL_keycode.h>

namespace Engine {

// The keys the game and its tools read. Escape doubles as the phone's back key.
enum class Key : std::uint8_t {
    Unknown,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Delete,
    Left,
    Right,
    Up,
    Down,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

inline constexpr int kKeyCount = int(Key::Count);

// Unknown for keys outside the enum.
Key KeyFromSdl(SDL_Keycode code);
// "Escape", "A", "Num1", "F5"... as scripts write them; case-insensitive. Nothing for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace Engine
