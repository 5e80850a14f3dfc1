#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace Engine {

// Breaks a styled string into lines of runs, each run one font and one colour, with the positions
// the rasteriser draws them at. Reused between layouts so a warm layout allocates nothing.
class TextLayout {
public:
    struct Run {
        std::size_t begin = 0;  // byte range in `text`
        std::size_t end = 0;
        bool cjk = false;  // drawn with the fallback font
        Color color;
        int x = 0;  // within its line, before alignment
        int width = 0;
        int line = 0;
    };

    // False when no font could be opened; the layout is then empty.
    bool Build(std::string_view text, const TextStyle& style, int wrapWidth);

    const std::vector<Run>& runs() const { return _runs; }
    const std::vector<int>& lineWidths() const { return _lineWidths; }
    // Texture size, outline included.
    int width() const { return _width; }
    int height() const { return _height; }
    int lineStep() const { return _lineStep; }
    int ascent() const { return _ascent; }
    const Fonts::Face& face() const { return _face; }
    // The run's bytes, NUL-terminated for SDL_ttf (valid until the next call).
    const char* RunText(std::string_view text, const Run& run);

private:
    struct Glyph {
        std::size_t begin, end;
        char32_t cp;
        bool cjk;
        Color color;
        int advance;
        bool lineBreak;  // a forced break before this glyph
    };

    void Decode(std::string_view text, const TextStyle& style);
    bool CanBreakBefore(std::size_t glyph) const;
    // `available` 0 breaks only at forced breaks.
    void Wrap(std::string_view text, int available);
    void EmitLine(std::size_t from, std::size_t to, int line, std::string_view text);

    Fonts::Face _face;
    std::vector<RichText::Span> _spans;
    std::vector<Glyph> _glyphs;
    std::vector<std::size_t> _lineStarts;  // glyph index where each line begins
    std::vector<Run> _runs;
    std::vector<int> _lineWidths;
    std::string _runText;
    int _width = 0, _height = 0, _lineStep = 0, _ascent = 0, _outline = 0;
};

}  // namespace Engine
