#pragma once

#include "engine/core/Math.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// How a string is drawn. Everything here is part of the text cache key, so animate fades through
// the draw tint, not through `color`.
struct TextStyle {
    int fontSize = 32;  // pixels
    bool bold = false;
    Color color = Color::white();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float lineSpacing = 1.f;  // multiple of the font's line height
    int outlineWidth = 0;     // pixels; 0 = none
    Color outlineColor = Color::black();
    bool richText = true;     // parse <color=#RRGGBB[AA]>...</color>

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
