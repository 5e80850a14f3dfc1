#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

namespace Engine {

class Texture;

// Lays out and rasterises strings to textures, cached by text + style + wrap width and evicted least
// recently used past a byte budget. A label drawn every frame costs one hash look-up, no glyphs.
class TextRenderer {
public:
    struct Stats {
        std::int64_t rasterized = 0;   // strings turned into pixels (cache misses that drew)
        std::int64_t glyphRuns = 0;    // SDL_ttf render calls behind them
        std::int64_t hits = 0;         // look-ups served from the cache
        std::int64_t evictions = 0;
        std::size_t cachedBytes = 0;
        int cachedEntries = 0;
    };

    // The texture of `text` (nullptr for empty text or when no font can be opened). `wrapWidth` > 0
    // breaks lines at spaces (anywhere between CJK characters) to fit that many pixels. The pointer
    // stays valid until the entry is evicted: use it at once, don't keep it.
    static const Texture* Render(std::string_view text, const TextStyle& style, int wrapWidth = 0);
    // Preferred size in pixels of the rendered text (what Render's texture will measure).
    static Vector2 Measure(std::string_view text, const TextStyle& style, int wrapWidth = 0);
    // Draws `text` aligned inside `rect` by style.align / verticalAlign, wrapping to the rect's width
    // when `wrap`; `tint` multiplies it (fades, canvas groups).
    static void Draw(std::string_view text, const TextStyle& style, Rect rect, Color tint = Color::white(),
                     bool wrap = true);

    static void SetBudget(std::size_t bytes);
    static std::size_t budget();
    static const Stats& stats();
    static void ResetStats();
    static void ClearCache();
};

}  // namespace Engine
