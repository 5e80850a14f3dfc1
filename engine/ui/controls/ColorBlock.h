#pragma once

#include "engine/core/Math.h"

namespace Engine {

// The tints a button's target graphic takes in each state, and how fast it fades between them.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;  // real seconds; 0 switches at once

    bool operator==(const ColorBlock&) const = default;
};

}  // namespace Engine
