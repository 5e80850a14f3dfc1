#pragma once

#include <string_view>

namespace Engine {

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF) and
// holds no NUL byte: text a response may hand to the game as a string. Binary data rarely passes.
bool IsUtf8Text(std::string_view bytes);

}  // namespace Engine
