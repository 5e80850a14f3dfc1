#pragma once

namespace Engine {

// Padding inside a rect, per edge.
struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;

    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace Engine
