#pragma once

#include <string_view>

#include "engine/tween/InplaceFunction.h"
#include "engine/tween/ease/Ease.h"

namespace Engine {

// A custom ease: normalised time in [0, 1] to eased progress (usually 0 at 0 and 1 at 1).
using EaseFunction = InplaceFunction<float(float)>;

// The standard curves, evaluated on normalised time, and their names as assets write them.
class Easing {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;
    static constexpr float kDefaultOvershoot = 1.70158f;

    // Eased progress at t in [0, 1]. `overshoot` is the Back overshoot, the Elastic amplitude (at
    // least 1) and the Flash count; `period` is the Elastic period (0: 0.3, or 0.45 for InOut) and the
    // Flash decay in [0, 1]. Every ease maps 0 to 0 and 1 to 1, except the Flash family, which ends at
    // 1 after an odd number of flashes and at 0 after an even one. Unset evaluates the default ease.
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.f);

    // Case-insensitive ("OutBack", "outback"); false for an unknown name.
    static bool TryParse(std::string_view name, Ease& out);
    // As TryParse, but an unknown name logs an error and gives `fallback`.
    static Ease Parse(std::string_view name, Ease fallback = Ease::Unset);
    static std::string_view Name(Ease ease);
};

}  // namespace Engine
