/*
 * Packs a float, vector or colour into four floats and unpacks it again, so interpolation code can
 * add, subtract and scale without knowing the type. The Of overloads zero the components a type
 * lacks, the arithmetic runs over all four, and As reads back the ones its type has.
 * TweenValueKindOf supplies the matching runtime tag at compile time.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/core/Math.h"

namespace Engine {

// The value types a tween can drive; the number is how many components they use.
enum class TweenValueKind : std::uint8_t { Float = 1, Vector2 = 2, Vector3 = 3, Color = 4 };

// Up to four floats: the one representation every tweened type travels through, so a single
// pooled tween class serves floats, vectors and colours.
struct TweenValue {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;

    static constexpr TweenValue Of(float v) { return {v, 0.f, 0.f, 0.f}; }
    static constexpr TweenValue Of(Vector2 v) { return {v.x, v.y, 0.f, 0.f}; }
    static constexpr TweenValue Of(Vector3 v) { return {v.x, v.y, v.z, 0.f}; }
    static constexpr TweenValue Of(Color c) { return {c.r, c.g, c.b, c.a}; }

    template <class T>
    constexpr T As() const {
        if constexpr (std::is_same_v<T, float>)
            return x;
        else if constexpr (std::is_same_v<T, Vector2>)
            return {x, y};
        else if constexpr (std::is_same_v<T, Vector3>)
            return {x, y, z};
        else
            return Color{x, y, z, w};
    }
    constexpr Vector3 xyz() const { return {x, y, z}; }

    constexpr TweenValue operator+(TweenValue o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr TweenValue operator-(TweenValue o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr TweenValue operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // Exact comparison of all four components, including unused ones; those match because Of sets
    // them to zero.
    constexpr bool operator==(const TweenValue&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z + w * w); }
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    TweenValue Rounded() const { return {std::round(x), std::round(y), std::round(z), std::round(w)}; }
};

template <class T>
constexpr TweenValueKind TweenValueKindOf() {
    if constexpr (std::is_same_v<T, float>)
        return TweenValueKind::Float;
    else if constexpr (std::is_same_v<T, Vector2>)
        return TweenValueKind::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>)
        return TweenValueKind::Vector3;
    else {
        // The condition depends on T, so it is checked only when this branch is instantiated for
        // an unsupported type.
        static_assert(std::is_same_v<T, Color>, "tweens drive float, Vector2, Vector3 and Color");
        return TweenValueKind::Color;
    }
}

}  // namespace Engine
