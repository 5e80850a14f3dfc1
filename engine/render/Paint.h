#pragma once

#include "engine/core/Math.h"

namespace Engine {

// Fill of a shape: one colour, or a vertical gradient from its top edge to its bottom edge.
struct Paint {
    Color top = Color::white();
    Color bottom = Color::white();

    constexpr Paint() = default;
    constexpr Paint(Color solid) : top(solid), bottom(solid) {}  // NOLINT: a colour is a solid paint
    constexpr Paint(Color top_, Color bottom_) : top(top_), bottom(bottom_) {}

    static constexpr Paint Vertical(Color top, Color bottom) { return {top, bottom}; }
    constexpr bool isSolid() const { return top == bottom; }
    constexpr bool operator==(const Paint&) const = default;
};

}  // namespace Engine
