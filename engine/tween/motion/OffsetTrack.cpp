/*
 * Turns shake and punch settings into a list of displacement points and samples that list by time
 * fraction. A build replaces the previous list, stores its swings and closes with a zero point;
 * Evaluate then walks the segments between them, beginning from an implied zero.
 */
#include "engine/tween/motion/OffsetTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace Engine {

int OffsetTrack::StepCount(float duration, int vibrato) {
    // Two is the least that works: one swing plus the closing zero, and the builders divide by
    // steps - 1.
    return std::max(2, int(float(vibrato) * duration));
}

void OffsetTrack::BuildShake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    _offsets.clear();
    int steps = StepCount(duration, vibrato);
    _offsets.reserve(std::size_t(steps)); // a recycled tween's track grows at most once
    randomness = Mathf::Clamp(randomness, 0.f, 180.f);
    float planar = Random::Range(0.f, 360.f);
    float depth = Random::Range(0.f, 360.f);
    for (int i = 0; i < steps - 1; ++i) {
        if (i > 0) {
            // A half turn give or take randomness degrees, so 0 swings back and forth along one
            // line.
            planar += 180.f + Random::Range(-randomness, randomness);
            depth += 180.f + Random::Range(-randomness, randomness);
        }
        float fade = fadeOut ? 1.f - float(i) / float(steps - 1) : 1.f;
        float a = planar * Mathf::Deg2Rad, b = depth * Mathf::Deg2Rad;
        _offsets.push_back(
            Vector3{std::cos(a) * strength.x, std::sin(a) * strength.y, std::cos(b) * strength.z} * fade);
    }
    _offsets.push_back({});
}

void OffsetTrack::BuildPunch(float duration, Vector3 punch, int vibrato, float elasticity) {
    _offsets.clear();
    int steps = StepCount(duration, vibrato);
    _offsets.reserve(std::size_t(steps));
    elasticity = Mathf::Clamp01(elasticity);
    for (int i = 0; i < steps - 1; ++i) {
        float decay = 1.f - float(i) / float(steps - 1);
        _offsets.push_back(i % 2 == 0 ? punch * decay : punch * (-elasticity * decay));
    }
    _offsets.push_back({});
}

Vector3 OffsetTrack::Evaluate(float fraction) const {
    if (_offsets.empty()) return {};
    int n = int(_offsets.size());
    float u = Mathf::Clamp01(fraction) * float(n);
    // At fraction 1 with 4 entries u is 4, so k is held at 3 and f becomes 1, which yields the
    // closing zero instead of reading past the end.
    int k = std::min(int(u), n - 1);
    float f = u - float(k);
    Vector3 from = k == 0 ? Vector3{} : _offsets[std::size_t(k - 1)];
    return Vector3::LerpUnclamped(from, _offsets[std::size_t(k)], Mathf::Clamp01(f));
}

}  // namespace Engine
