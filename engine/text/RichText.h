#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// The rich-text subset labels use: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> (nesting),
// and line breaks written as a newline or as the two characters "\n" (as tables store them).
// A tag that does not parse is kept as literal text.
class RichText {
public:
    struct Span {
        std::string_view text;  // a view into the parsed string; never holds a line break
        Color color;
        bool lineBreak = false;  // a break before this span's text
    };

    // Appends the spans of `text` to `out`; with `parseTags` false only line breaks are read.
    static void Parse(std::string_view text, Color baseColor, std::vector<Span>& out, bool parseTags = true);
    // `text` with tags removed and "\n" pairs turned into newlines, for logs and QA dumps.
    static std::string StripTags(std::string_view text);
    // "#RRGGBB" or "#RRGGBBAA" (also without '#').
    static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace Engine
