/*
 * Splits a label's markup into spans of plain text, each with its colour and a flag for a
 * preceding line break. Parse makes one pass over the string, using a small colour stack for
 * nested tags and closing a span at each break or accepted tag. StripTags runs the same parser and
 * joins the pieces, so both agree on what counts as a tag. Spans are views into the input, which
 * must outlive them.
 */
#include "engine/text/RichText.h"

#include <string>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Length of a line break at `i` (a newline or the two characters "\n"), 0 if none.
std::size_t BreakAt(std::string_view text, std::size_t i) {
    if (text[i] == '\n') return 1;
    // The bounds test leaves a backslash at the very end as ordinary text.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') return 2;
    return 0;
}

}  // namespace

bool RichText::ParseHexColor(std::string_view hex, Color& out) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return false;
    std::uint32_t v = 0;
    for (char c : hex) {
        int d = HexDigit(c);
        if (d < 0) return false;
        v = (v << 4) | std::uint32_t(d);
    }
    // Six digits get full alpha: "#ff8000" reads as 0xff8000 and becomes 0xff8000ff. `out` is
    // written only once every digit has been accepted.
    if (hex.size() == 6) v = (v << 8) | 0xffu;
    out = Color::FromRGBA(v);
    return true;
}

void RichText::Parse(std::string_view text, Color baseColor, std::vector<Span>& out, bool parseTags) {
    // Colour stack of this call; a tag nested deeper than this is shown as text.
    constexpr int kMaxDepth = 16;
    Color stack[kMaxDepth];
    int depth = 0;
    auto current = [&] { return depth > 0 ? stack[depth - 1] : baseColor; };

    std::size_t start = 0;
    bool pendingBreak = false;
    auto flush = [&](std::size_t end) {
        // An empty span is still emitted when a break is waiting, which preserves blank lines:
        // "a", two newlines and "b" give "a", an empty span with a break, and "b" with a break.
        if (end > start || pendingBreak) out.push_back({text.substr(start, end - start), current(), pendingBreak});
        pendingBreak = false;
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (std::size_t n = BreakAt(text, i)) {
            flush(i);
            pendingBreak = true;
            i += n;
            start = i;
            continue;
        }
        if (parseTags && text[i] == '<') {
            std::string_view rest = text.substr(i);
            if (rest.starts_with(kClose) && depth > 0) {
                // Flushed before the depth changes, because flush takes the colour from the top of
                // the stack.
                flush(i);
                --depth;
                i += kClose.size();
                start = i;
                continue;
            }
            if (rest.starts_with(kOpen) && depth < kMaxDepth) {
                std::size_t close = rest.find('>');
                Color c;
                // `close` is an offset within `rest`. In "<color=#ff0000>x" it is 14, the colour
                // is the 7 characters from offset 7, and parsing resumes 15 characters on.
                if (close != std::string_view::npos &&
                    ParseHexColor(rest.substr(kOpen.size(), close - kOpen.size()), c)) {
                    flush(i);
                    stack[depth++] = c;
                    i += close + 1;
                    start = i;
                    continue;
                }
            }
        }
        // Rejected or unmatched tags end up here, so their characters stay in the current span as
        // text.
        ++i;
    }
    flush(text.size());
}

std::string RichText::StripTags(std::string_view text) {
    std::vector<Span> spans;
    // The colour is a placeholder; only the text and the breaks are used.
    Parse(text, Color::white(), spans);
    std::string out;
    for (const Span& s : spans) {
        if (s.lineBreak) out += '\n';
        out += s.text;
    }
    return out;
}

}  // namespace Engine
