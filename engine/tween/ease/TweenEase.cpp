/*
 * Holds one tween's ease and dispatches on its mode. The Set overloads choose the mode and fill in
 * its data; Evaluate reads _custom without a check, so the curve and function modes may be entered
 * only through custom().
 */
#include "engine/tween/ease/TweenEase.h"

#include <utility>

namespace Engine {

TweenEase::Custom& TweenEase::custom() {
    if (!_custom) _custom = std::make_unique<Custom>();
    return *_custom;
}

void TweenEase::Set(Ease ease, float overshoot, float period) {
    _mode = Mode::Standard;
    _ease = ease;
    _overshoot = overshoot;
    _period = period;
    if (_custom) _custom->function = nullptr;  // drop what it captured; the curve keeps its storage
}

void TweenEase::Set(const AnimationCurve& curve) {
    _mode = Mode::Curve;
    custom().curve = curve;
    custom().function = nullptr;
}

void TweenEase::Set(EaseFunction function) {
    // An empty function cannot be called later, so it selects the default ease.
    if (!function) return Set(Ease::Unset);
    _mode = Mode::Function;
    custom().function = std::move(function);
}

float TweenEase::Evaluate(float t) const {
    switch (_mode) {
        case Mode::Curve: {
            const AnimationCurve& curve = _custom->curve;
            if (curve.empty()) return t;
            float start = curve.startTime();
            // Stretches t over the key times: keys from 2 to 4 read at t = 0.25 are sampled at
            // 2.5.
            return curve.Evaluate(start + (curve.endTime() - start) * t);
        }
        case Mode::Function:
            return _custom->function(t);
        case Mode::Standard:
            break;
    }
    return Easing::Evaluate(_ease, t, _overshoot, _period);
}

}  // namespace Engine
