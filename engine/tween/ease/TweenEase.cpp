#include "engine/tween/ease/TweenEase.h"

#include <utility>

namespace Engine {

void TweenEase::Set(Ease ease, float overshoot, float period) {
    _mode = Mode::Standard;
    _ease = ease;
    _overshoot = overshoot;
    _period = period;
    _function = nullptr;
}

void TweenEase::Set(const AnimationCurve& curve) {
    _mode = Mode::Curve;
    _curve = curve;
    _function = nullptr;
}

void TweenEase::Set(EaseFunction function) {
    if (!function) return Set(Ease::Unset);
    _mode = Mode::Function;
    _function = std::move(function);
}

float TweenEase::Evaluate(float t) const {
    switch (_mode) {
        case Mode::Curve: {
            if (_curve.empty()) return t;
            float start = _curve.startTime();
            return _curve.Evaluate(start + (_curve.endTime() - start) * t);
        }
        case Mode::Function: return _function(t);
        case Mode::Standard: break;
    }
    return Easing::Evaluate(_ease, t, _overshoot, _period);
}

}  // namespace Engine
