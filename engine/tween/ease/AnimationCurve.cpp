/*
 * Keeps keyframes sorted by time and evaluates a cubic Hermite curve between neighbours. The
 * constructor sets the order and AddKey preserves it, which is what lets Evaluate find its segment
 * by binary search.
 */
#include "engine/tween/ease/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// The stable sort leaves keys with equal times in the order given, which decides the values on
// either side of a jump.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    AnimationCurve curve{{t0, v0}, {t1, v1}};
    curve.SetLinearTangents();
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return {{t0, v0}, {t1, v1}};
}

void AnimationCurve::AddKey(float time, float value) {
    // upper_bound puts the new key after existing ones with the same time.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, Keyframe{time, value});
}

void AnimationCurve::SetLinearTangents() {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        auto slope = [&](std::size_t a, std::size_t b) {
            float dt = _keys[b].time - _keys[a].time;
            // Two keys at the same time get a flat tangent instead of a division by zero.
            return dt > 0.f ? (_keys[b].value - _keys[a].value) / dt : 0.f;
        };
        _keys[i].inTangent = i > 0 ? slope(i - 1, i) : 0.f;
        _keys[i].outTangent = i + 1 < _keys.size() ? slope(i, i + 1) : 0.f;
    }
}

void AnimationCurve::SetSmoothTangents() {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        float tangent = 0.f;
        if (i > 0 && i + 1 < _keys.size()) {
            float dt = _keys[i + 1].time - _keys[i - 1].time;
            tangent = dt > 0.f ? (_keys[i + 1].value - _keys[i - 1].value) / dt : 0.f;
        }
        _keys[i].inTangent = _keys[i].outTangent = tangent;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // With time strictly between the first and last key, next is neither the first key nor the
    // end, so both neighbours exist.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0.f) return b.value;
    // Checked before the spline, where an infinite tangent would spoil the sum.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    float h10 = s3 - 2.f * s2 + s;
    float h01 = -2.f * s3 + 3.f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to s, which runs from 0 to 1.
    // EaseInOut(0, 0, 1, 1) at 0.25 leaves only h01, giving 0.15625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine
