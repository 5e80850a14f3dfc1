#pragma once

#include <cstdint>

namespace Engine {

// Where content sits inside a rect: text in its box, children in a layout group.
enum class TextAnchor : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// 0, 0.5 or 1 from the left / from the top.
inline float HorizontalFraction(TextAnchor a) { return float(int(a) % 3) * 0.5f; }
inline float VerticalFraction(TextAnchor a) { return float(int(a) / 3) * 0.5f; }

}  // namespace Engine
