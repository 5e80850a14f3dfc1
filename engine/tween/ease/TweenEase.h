#pragma once

#include <memory>

#include "engine/tween/ease/AnimationCurve.h"
#include "engine/tween/ease/Easing.h"

namespace Engine {

// The ease one tween uses: a standard curve with its parameters, a keyframed curve or a function.
// The curve is copied in, so the tween never points at a curve its owner may destroy. A custom ease
// lives out of line, allocated the first time a pooled tween needs one and reused after that, so
// the standard case stays small and a recycled tween takes a new curve without allocating.
class TweenEase {
public:
    void Set(Ease ease, float overshoot = Easing::kDefaultOvershoot, float period = 0.f);
    void Set(const AnimationCurve& curve);
    void Set(EaseFunction function);

    // Eased progress at normalised time t. A curve is read across its own key time range.
    float Evaluate(float t) const;

private:
    enum class Mode : unsigned char { Standard, Curve, Function };
    struct Custom {
        AnimationCurve curve;
        EaseFunction function;
    };
    Custom& custom();

    Mode _mode = Mode::Standard;
    Ease _ease = Ease::Unset;
    float _overshoot = Easing::kDefaultOvershoot;
    float _period = 0.f;
    std::unique_ptr<Custom> _custom;
};

}  // namespace Engine
