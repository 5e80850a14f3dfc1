/*
 * Turns styled strings into textures and keeps them in a hash map, so a repeated string usually
 * needs no new layout. A request is first reduced to the wrap width that matters, then looked up
 * or measured; pixels are made only when a texture is asked for. Calls share one state object,
 * with a single layout and a single pixel canvas and no locking, so they must not overlap. Each
 * lookup stamps its entry, and eviction drops the stalest ones once the byte or entry limit is
 * passed.
 */
#include "engine/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <bit>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace Engine {
namespace {

constexpr std::size_t kDefaultBudget = 32u << 20;
constexpr std::size_t kMaxEntries = 4096;  // measured-only entries hold no pixels but still count

// Keeps the full text, style and wrap beside the hash key, since two requests can share a hash and
// the lookup has to tell them apart.
struct Entry {
    std::string text;
    TextStyle style;
    int wrap = 0;
    Vector2 size;
    std::unique_ptr<Texture> texture;
    bool rendered = false;  // texture may still be null: empty or invisible text
    std::uint64_t lastUse = 0;
};

struct State {
    std::unordered_map<std::uint64_t, Entry> entries;
    std::size_t budget = kDefaultBudget;
    std::uint64_t clock = 0;
    TextRenderer::Stats stats;
    TextLayout layout;
    std::vector<std::uint32_t> pixels;  // RGBA canvas of the string being rasterised
};

State& S() {
    static State s;
    return s;
}

struct Hasher {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    void Bytes(const void* data, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            h ^= static_cast<const unsigned char*>(data)[i];
            h *= 1099511628211ull;
        }
    }
    // Hashes raw bytes, so T must have no padding; padding could give equal values different
    // hashes.
    template <class T>
    void Value(T v) { Bytes(&v, sizeof v); }
    void Color(const Engine::Color& c) {
        for (float f : {c.r, c.g, c.b, c.a}) Value(std::bit_cast<std::uint32_t>(f));
    }
};

// Covers each TextStyle field. One left out would still be caught by the comparison in Find, but
// styles differing only in it would keep replacing each other in one slot.
std::uint64_t KeyOf(std::string_view text, const TextStyle& style, int wrap) {
    Hasher h;
    h.Bytes(text.data(), text.size());
    h.Value(text.size());
    h.Value(style.fontSize);
    h.Value(style.bold);
    h.Color(style.color);
    h.Value(int(style.align));
    h.Value(int(style.verticalAlign));
    h.Value(std::bit_cast<std::uint32_t>(style.lineSpacing));
    h.Value(style.outlineWidth);
    h.Color(style.outlineColor);
    h.Value(style.richText);
    h.Value(wrap);
    return h.h;
}

std::size_t EntryBytes(const Entry& e) { return e.texture ? e.texture->byteSize() : 0u; }

// Removes the entry with the lowest stamp until both limits hold, scanning the whole map for each
// removal. `keep` is passed over, so a caller can go on using the entry it has just made. The last
// entry stays even if it alone exceeds the budget.
void EvictFor(const Entry* keep) {
    auto& s = S();
    while (s.entries.size() > 1 && (s.stats.cachedBytes > s.budget || s.entries.size() > kMaxEntries)) {
        auto oldest = s.entries.end();
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it)
            if (&it->second != keep && (oldest == s.entries.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == s.entries.end()) break;
        s.stats.cachedBytes -= EntryBytes(oldest->second);
        s.entries.erase(oldest);
        s.stats.evictions += 1;
    }
    s.stats.cachedEntries = int(s.entries.size());
}

// The entry for this key, laid out (measured) but not necessarily rasterised.
Entry* Find(std::string_view text, const TextStyle& style, int wrap) {
    auto& s = S();
    std::uint64_t key = KeyOf(text, style, wrap);
    auto it = s.entries.find(key);
    if (it != s.entries.end() && it->second.text == text && it->second.style == style && it->second.wrap == wrap) {
        it->second.lastUse = ++s.clock;
        return &it->second;
    }
    if (!s.layout.Build(text, style, wrap)) return nullptr;
    if (it != s.entries.end()) {  // a hash collision: the newcomer takes the slot
        s.stats.cachedBytes -= EntryBytes(it->second);
        s.entries.erase(it);
    }
    // References into an unordered_map survive inserts and rehashing, so the returned pointer
    // holds until this entry is erased.
    Entry& e = s.entries[key];
    e.text = std::string(text);
    e.style = style;
    e.wrap = wrap;
    e.size = {float(s.layout.width()), float(s.layout.height())};
    e.lastUse = ++s.clock;
    EvictFor(&e);
    return &e;
}

// Rounds to the nearest step: 0.5 gives 127.5 and so 128. Clamping first keeps the narrowing to 8
// bits from wrapping.
Uint8 Channel(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255.f)); }

// Source-over of a run surface onto the canvas, keeping straight (not premultiplied) alpha, which
// is what the renderer's blend mode expects when the texture is drawn.
void Composite(SDL_Surface* src, int dx, int dy, std::vector<std::uint32_t>& canvas, int cw, int ch) {
    // A conversion creates a new surface, and only that copy is freed at the end; `src` stays with
    // the caller.
    SDL_Surface* argb = src->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? src
                            : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    for (int y = 0; y < argb->h; ++y) {
        int ty = dy + y;
        if (ty < 0 || ty >= ch) continue;
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(argb->pixels) +
                                                                std::ptrdiff_t(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            int tx = dx + x;
            if (tx < 0 || tx >= cw) continue;
            std::uint32_t s = row[x];
            float sa = float(s >> 24) / 255.f;
            // Skipping clear pixels also keeps `oa` above zero for the division in `mix`.
            if (sa <= 0.f) continue;
            std::uint32_t& d = canvas[std::size_t(ty) * std::size_t(cw) + std::size_t(tx)];
            float da = float(d & 0xffu) / 255.f;
            float oa = sa + da * (1.f - sa);
            // Weights each colour by its alpha, then divides by the resulting alpha. Over an empty
            // pixel, a red of 255 at half alpha stays 255, where premultiplied output would hold
            // about 128.
            auto mix = [&](int sShift, int dShift) {
                float sc = float((s >> sShift) & 0xffu) / 255.f, dc = float((d >> dShift) & 0xffu) / 255.f;
                return std::uint32_t(Channel((sc * sa + dc * da * (1.f - sa)) / oa));
            };
            // The canvas has red in the top byte and alpha in the lowest, so red moves from bit 16
            // to bit 24, and the others likewise.
            d = (mix(16, 24) << 24) | (mix(8, 16) << 16) | (mix(0, 8) << 8) | std::uint32_t(Channel(oa));
        }
    }
    if (argb != src) SDL_FreeSurface(argb);
}

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Builds the layout again because the shared one may hold another string by now: Find returns a
// cached entry without touching it.
std::unique_ptr<Texture> Rasterize(std::string_view text, const TextStyle& style, int wrap) {
    auto& s = S();
    TextLayout& layout = s.layout;
    if (!layout.Build(text, style, wrap) || layout.width() <= 0 || layout.height() <= 0) return nullptr;
    const int w = layout.width(), h = layout.height(), outline = std::max(0, style.outlineWidth);
    s.pixels.assign(std::size_t(w) * std::size_t(h), 0u);
    Fonts::Face outlineFace = outline > 0 ? Fonts::Get(style.fontSize, style.bold, outline) : Fonts::Face{};
    const float alignFactor = style.align == TextAlign::Left ? 0.f : style.align == TextAlign::Center ? 0.5f : 1.f;
    const int inner = w - 2 * outline;

    // Outlines first, under every fill, so neighbouring runs' outlines never cover a letter.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        const Fonts::Face& face = pass == 0 ? outlineFace : layout.face();
        for (const TextLayout::Run& run : layout.runs()) {
            TTF_Font* font = run.cjk ? face.cjk : face.latin;
            if (!font) continue;
            Color color = pass == 0 ? style.outlineColor.WithAlpha(style.outlineColor.a * run.color.a) : run.color;
            SDL_Surface* surface = TTF_RenderUTF8_Blended(font, layout.RunText(text, run), ToSdl(color));
            s.stats.glyphRuns += 1;
            if (!surface) continue;
            // With 100 inner pixels and a 60-pixel line, centring shifts by 20 and right alignment
            // by 40.
            int lineOffset = int(std::lround(float(inner - layout.lineWidths()[std::size_t(run.line)]) * alignFactor));
            int x = outline + lineOffset + run.x - (pass == 0 ? outline : 0);
            // An outlined face reports a taller ascent and draws its glyph `outline` pixels in: place
            // it by the plain face's metrics, shifted back by the outline.
            TTF_Font* plain = run.cjk ? layout.face().cjk : layout.face().latin;
            // Lines up baselines across fonts: with a layout ascent of 30, a face whose ascent is
            // 26 starts 4 pixels lower.
            int y = outline + run.line * layout.lineStep() + layout.ascent() - TTF_FontAscent(plain) -
                    (pass == 0 ? outline : 0);
            Composite(surface, x, y, s.pixels, w, h);
            SDL_FreeSurface(surface);
        }
    }
    s.stats.rasterized += 1;
    return Texture::FromPixels(w, h, s.pixels);
}

// Text that fits the wrap width renders the same as unwrapped: share that entry, so a label whose
// rect is resized (layouts, tweens) does not re-render.
int EffectiveWrap(std::string_view text, const TextStyle& style, int wrap) {
    // For text 180 pixels wide, wraps of 200 and 300 both become 0, while 150 keeps its own entry.
    // Finding this out can add a measured, unwrapped entry to the cache.
    if (wrap <= 0) return 0;
    Entry* unwrapped = Find(text, style, 0);
    return unwrapped && unwrapped->size.x <= float(wrap) ? 0 : wrap;
}

}  // namespace

const Texture* TextRenderer::Render(std::string_view text, const TextStyle& style, int wrapWidth) {
    if (text.empty()) return nullptr;
    wrapWidth = EffectiveWrap(text, style, wrapWidth);
    Entry* e = Find(text, style, wrapWidth);
    if (!e) return nullptr;
    auto& s = S();
    // Tests the flag, not the pointer, so text that came out without a texture is not rasterised
    // again on each call.
    if (e->rendered) {
        s.stats.hits += 1;
        return e->texture.get();
    }
    e->texture = Rasterize(text, style, wrapWidth);
    e->rendered = true;
    // Added once per entry, right after its texture is made; removing the entry subtracts the same
    // amount.
    s.stats.cachedBytes += EntryBytes(*e);
    EvictFor(e);
    return e->texture.get();
}

Vector2 TextRenderer::Measure(std::string_view text, const TextStyle& style, int wrapWidth) {
    if (text.empty()) return {};
    Entry* e = Find(text, style, EffectiveWrap(text, style, wrapWidth));
    return e ? e->size : Vector2{};
}

void TextRenderer::Draw(std::string_view text, const TextStyle& style, Rect rect, Color tint, bool wrap) {
    if (!Graphics::hasTarget()) return;
    // Rounds down so the wrap is no wider than the rect: 120.7 wraps at 120. A width below 1 gives
    // 0 or less, which turns wrapping off.
    const Texture* texture = Render(text, style, wrap ? int(std::floor(rect.width)) : 0);
    if (!texture) return;
    float tw = float(texture->width()), th = float(texture->height());
    // Share of the free space placed before the text. If the texture is larger than the rect, that
    // space is negative and centred text overhangs both sides.
    float ax = style.align == TextAlign::Left ? 0.f : style.align == TextAlign::Center ? 0.5f : 1.f;
    float ay = style.verticalAlign == TextVerticalAlign::Top ? 0.f
               : style.verticalAlign == TextVerticalAlign::Middle ? 0.5f
                                                                 : 1.f;
    // Whole pixels keep glyphs crisp.
    float x = std::round(rect.x + (rect.width - tw) * ax), y = std::round(rect.y + (rect.height - th) * ay);
    Graphics::DrawTexture(*texture, {x, y, tw, th}, tint);
}

// A lower budget takes effect at once and may destroy textures that Render returned earlier.
void TextRenderer::SetBudget(std::size_t bytes) {
    S().budget = bytes;
    EvictFor(nullptr);
}

std::size_t TextRenderer::budget() { return S().budget; }
const TextRenderer::Stats& TextRenderer::stats() { return S().stats; }

// Leaves cachedBytes and cachedEntries alone: they are running totals, and eviction compares
// cachedBytes with the budget.
void TextRenderer::ResetStats() {
    auto& s = S().stats;
    s.rasterized = s.glyphRuns = s.hits = s.evictions = 0;
}

// Destroys the textures behind pointers from Render, without counting evictions. The byte total
// must be zeroed with the map, or later inserts would evict too early.
void TextRenderer::ClearCache() {
    auto& s = S();
    s.entries.clear();
    s.stats.cachedBytes = 0;
    s.stats.cachedEntries = 0;
}

}  // namespace Engine
