/*
 * Lays out a string as lines of runs, where a run is a stretch that can be drawn with one font and
 * one colour. Build gets the faces, Decode turns the parsed spans into glyphs with advances, Wrap
 * picks the line ends, and EmitLine groups each line's glyphs into measured runs. The steps depend
 * on that order, since decoding needs the faces and wrapping needs the advances. Glyphs and runs
 * refer to the source by byte offset, so later uses need the same text.
 */
#include "engine/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Decodes one UTF-8 sequence at `i`; a malformed byte reads as U+FFFD and is skipped alone.
char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c & 0xe0) == 0xc0 ? 1 : (c & 0xf0) == 0xe0 ? 2 : (c & 0xf8) == 0xf0 ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    if (extra < 0 || i + std::size_t(extra) >= s.size()) {  // not a lead byte, or cut short
        ++i;
        return 0xfffd;
    }
    // The mask keeps the lead byte's payload bits. For C3 A9 it leaves 3, and the loop makes (3 <<
    // 6) | 0x29 = 0xE9.
    char32_t cp = c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto cc = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((cc & 0xc0) != 0x80) {
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (cc & 0x3f);
    }
    i += std::size_t(extra) + 1;
    return cp;
}

// Used only to decide where lines may break; the font for a glyph is chosen by Face::For.
bool IsCjk(char32_t cp) {
    return (cp >= 0x2e80 && cp <= 0x9fff) || (cp >= 0xac00 && cp <= 0xd7af) || (cp >= 0xf900 && cp <= 0xfaff) ||
           (cp >= 0xff00 && cp <= 0xffef) || (cp >= 0x20000 && cp <= 0x2fa1f);
}

// Closing punctuation that must not start a line.
bool NoBreakBefore(char32_t cp) {
    switch (cp) {
        case U'，': case U'。': case U'！': case U'？': case U'、': case U'：': case U'；':
        case U'）': case U'」': case U'』': case U'》': case U'…': case U'!': case U'?':
        case U',': case U'.': case U':': case U';': case U')':
            return true;
        default:
            return false;
    }
}

}  // namespace

void TextLayout::Decode(std::string_view text, const TextStyle& style) {
    _spans.clear();
    _glyphs.clear();
    RichText::Parse(text, style.color, _spans, style.richText);
    for (const RichText::Span& span : _spans) {
        // Spans are views into `text`, so this subtraction turns span positions into offsets in
        // the whole string.
        std::size_t offset = std::size_t(span.text.data() - text.data());
        // A break becomes a glyph of its own with no bytes and no advance, which Wrap uses as a
        // marker and never passes on to a run.
        if (span.lineBreak) _glyphs.push_back({offset, offset, U'\n', false, span.color, 0, true});
        std::size_t i = 0;
        while (i < span.text.size()) {
            std::size_t begin = i;
            char32_t cp = DecodeUtf8(span.text, i);
            TTF_Font* font = _face.For(cp);
            int advance = 0;
            TTF_GlyphMetrics32(font, Uint32(cp), nullptr, nullptr, nullptr, nullptr, &advance);
            _glyphs.push_back({offset + begin, offset + i, cp, font != _face.latin, span.color, advance, false});
        }
    }
}

void TextLayout::EmitLine(std::size_t from, std::size_t to, int line, std::string_view text) {
    while (to > from && _glyphs[to - 1].cp == U' ') --to;
    int x = 0;
    std::size_t k = from;
    while (k < to) {
        Run run{_glyphs[k].begin, _glyphs[k].end, _glyphs[k].cjk, _glyphs[k].color, x, 0, line};
        for (++k; k < to; ++k) {
            const Glyph& g = _glyphs[k];
            // The last test splits a run where a removed tag sat between two glyphs; otherwise the
            // run's bytes would include the tag.
            if (g.cjk != run.cjk || !(g.color == run.color) || g.begin != run.end) break;
            run.end = g.end;
        }
        int w = 0;
        TTF_SizeUTF8(run.cjk ? _face.cjk : _face.latin, RunText(text, run), &w, nullptr);
        run.width = w;
        x += w;
        _runs.push_back(run);
    }
    // An empty line is recorded too, with width 0, so blank lines count towards the height.
    _lineWidths.push_back(x);
}

bool TextLayout::Build(std::string_view text, const TextStyle& style, int wrapWidth) {
    _runs.clear();
    _lineWidths.clear();
    _width = _height = 0;
    // The faces are requested without an outline, so measured widths exclude it and Build adds it
    // on both sides.
    _face = Fonts::Get(style.fontSize, style.bold);
    if (!_face.usable()) return false;
    _outline = std::max(0, style.outlineWidth);
    Decode(text, style);

    // Line metrics from the fonts the text actually uses, so an all-Latin label keeps Latin spacing.
    bool usesCjk = std::any_of(_glyphs.begin(), _glyphs.end(), [](const Glyph& g) { return g.cjk; });
    int ascent = 0, descent = 0, skip = 0;
    for (TTF_Font* f : {_face.latin, usesCjk || !_face.latin ? _face.cjk : nullptr}) {
        if (!f) continue;
        ascent = std::max(ascent, TTF_FontAscent(f));
        // SDL_ttf gives the descent as a negative number, hence the sign change.
        descent = std::max(descent, -TTF_FontDescent(f));
        skip = std::max(skip, TTF_FontLineSkip(f));
    }
    _ascent = ascent;
    _lineStep = std::max(1, int(std::lround(float(skip) * style.lineSpacing)));

    // With a wrap width of 200 and an outline of 3, the glyphs get 194 pixels. Zero turns wrapping
    // off but keeps explicit breaks.
    Wrap(text, wrapWidth > 0 ? std::max(1, wrapWidth - 2 * _outline) : 0);

    int widest = _lineWidths.empty() ? 0 : *std::max_element(_lineWidths.begin(), _lineWidths.end());
    int lines = std::max<int>(1, int(_lineWidths.size()));
    _width = widest > 0 ? widest + 2 * _outline : 0;
    // With ascent 20, descent 5, a step of 30, three lines and an outline of 2, this is 25 + 60 +
    // 4 = 89. Empty text still gets the height of one line.
    _height = ascent + descent + (lines - 1) * _lineStep + 2 * _outline;
    return true;
}

bool TextLayout::CanBreakBefore(std::size_t i) const {
    const Glyph& g = _glyphs[i];
    // Needs i to be at least 1; Wrap ensures that by testing i > lineStart first.
    const Glyph& prev = _glyphs[i - 1];
    if (g.cp == U' ' || NoBreakBefore(g.cp)) return false;
    return prev.cp == U' ' || IsCjk(g.cp) || IsCjk(prev.cp);
}

void TextLayout::Wrap(std::string_view text, int available) {
    constexpr std::size_t kNone = std::size_t(-1);
    const std::size_t n = _glyphs.size();
    std::size_t lineStart = 0, lastBreak = kNone;
    int width = 0, line = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Glyph& g = _glyphs[i];
        if (g.lineBreak) {
            EmitLine(lineStart, i, line++, text);
            lineStart = i + 1;
            width = 0;
            lastBreak = kNone;
            continue;
        }
        if (i > lineStart && CanBreakBefore(i)) lastBreak = i;
        // With 10 pixel glyphs and 35 available, "aa bb" overflows at the first b (30 + 10) and
        // breaks there, giving "aa" and "bb". Spaces may run past the edge, since EmitLine trims
        // them from the line's end.
        if (available > 0 && i > lineStart && g.cp != U' ' && width + g.advance > available) {
            // With no break point, as in a word wider than the line, the split falls right before
            // this glyph. The i > lineStart test leaves at least one glyph on the line.
            std::size_t at = lastBreak != kNone ? lastBreak : i;
            EmitLine(lineStart, at, line++, text);
            lineStart = at;
            while (lineStart < i && _glyphs[lineStart].cp == U' ') ++lineStart;
            width = 0;
            // Glyphs between the break and `i` have moved to the new line, so their advances are
            // counted again.
            for (std::size_t k = lineStart; k < i; ++k) width += _glyphs[k].advance;
            lastBreak = kNone;
        }
        width += g.advance;
    }
    EmitLine(lineStart, n, line, text);
}

const char* TextLayout::RunText(std::string_view text, const Run& run) {
    // SDL_ttf wants a terminated string, which a view into the text is not. The returned pointer
    // lasts only until the next call.
    _runText.assign(text.substr(run.begin, run.end - run.begin));
    return _runText.c_str();
}

}  // namespace Engine
