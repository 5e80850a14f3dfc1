#pragma once

#include "engine/core/Random.h"

namespace Engine {

// A particle setting that is either one value or a random pick between two, drawn per particle.
struct ParticleRange {
    float min = 0.f;
    float max = 0.f;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float constant) : min(constant), max(constant) {}  // NOLINT: a value is a range
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}

    constexpr bool isConstant() const { return min == max; }
    // A constant draws no random number, so constant settings leave the seeded sequence alone.
    float Sample() const { return isConstant() ? min : Random::Range(min, max); }
};

}  // namespace Engine
