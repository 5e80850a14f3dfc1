#include "engine/render/DirectBlend.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace Engine {
namespace {

// Four pixels at a time, each channel in a 16-bit lane of its own: the compiler turns these into
// SIMD multiplies and shifts where the machine has them, and plain code where it has not.
using Pixels4 = std::uint8_t __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "the lanes below take ARGB pixels as bytes B, G, R, A");
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));

// d * keep / 255 + add in every lane of the four pixels at `p`, exactly (d * keep is at most
// 255 * 255, so the sum before the last shift stays below 65536).
void Blend4(std::uint8_t* p, const Lanes16& keep, const Lanes16& add) {
    Pixels4 pixels;
    std::memcpy(&pixels, p, sizeof pixels);
    const Lanes16 v = __builtin_convertvector(pixels, Lanes16) * keep;
    pixels = __builtin_convertvector(((v + 1 + (v >> 8)) >> 8) + add, Pixels4);
    std::memcpy(p, &pixels, sizeof pixels);
}

// Blends `count` pixels from `row` on; the last few go through a copy, so every pixel is blended
// by the same arithmetic.
void BlendRow(std::uint8_t* row, int count, const Lanes16& keep, const Lanes16& add) {
    int x = 0;
    for (; x + 4 <= count; x += 4) Blend4(row + 4 * x, keep, add);
    if (x == count) return;
    std::uint8_t rest[sizeof(Pixels4)] = {};
    const std::size_t bytes = std::size_t(count - x) * 4u;
    std::memcpy(rest, row + 4 * x, bytes);
    Blend4(rest, keep, add);
    std::memcpy(row + 4 * x, rest, bytes);
}

std::uint16_t Premultiplied(Uint8 channel, Uint8 alpha) { return std::uint16_t(channel * alpha / 255); }

}  // namespace

std::optional<SDL_Rect> DirectBlend::Covered(const SDL_FRect& rect, const SDL_Rect& clip) {
    if (!(rect.w >= 1.f && rect.h >= 1.f)) return std::nullopt;
    const SDL_Rect pixels{int(rect.x), int(rect.y), int(rect.w), int(rect.h)};
    SDL_Rect covered{0, 0, 0, 0};
    if (!SDL_IntersectRect(&pixels, &clip, &covered)) return SDL_Rect{0, 0, 0, 0};
    return covered;
}

bool DirectBlend::Handles(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == 4 && format.Rmask == 0x00ff0000u && format.Gmask == 0x0000ff00u &&
           format.Bmask == 0x000000ffu && (format.Amask == 0 || format.Amask == 0xff000000u);
}

bool DirectBlend::Fill(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    const SDL_PixelFormat* format = surface->format;
    if (!Handles(*format)) return false;
    if (rect.w <= 0 || rect.h <= 0) return true;
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    // Bytes in memory order: blue, green, red, then alpha or a byte SDL leaves 0 without an alpha
    // channel (kept 0 here by a zero factor and nothing added).
    const std::uint16_t keep = std::uint16_t(255 - color.a), keepAlpha = format->Amask ? keep : 0;
    const std::uint16_t b = Premultiplied(color.b, color.a), g = Premultiplied(color.g, color.a),
                        r = Premultiplied(color.r, color.a), a = format->Amask ? color.a : 0;
    const Lanes16 keeps{keep, keep, keep, keepAlpha, keep, keep, keep, keepAlpha,
                        keep, keep, keep, keepAlpha, keep, keep, keep, keepAlpha};
    const Lanes16 adds{b, g, r, a, b, g, r, a, b, g, r, a, b, g, r, a};
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(rect.y) * surface->pitch +
                std::ptrdiff_t(rect.x) * 4;
    for (int y = 0; y < rect.h; ++y, row += surface->pitch) BlendRow(row, rect.w, keeps, adds);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace Engine
