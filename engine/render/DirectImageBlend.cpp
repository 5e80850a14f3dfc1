/*
 * Copies a block of RGBA8888 pixels over the screen surface, unscaled, with the blending done on
 * the CPU. Blend checks formats, flushes and locks, then unpacks each source and screen pixel into
 * Channels, mixes them through Plain or Modulated and stores the packed result. All divisions go
 * through Div255, so rounding stays in integers.
 */
#include "engine/render/DirectImageBlend.h"

#include <cstdint>

#include "engine/render/DirectBlend.h"

namespace Engine {
namespace {

// v / 255 truncated, for v up to 255 * 255.
std::uint32_t Div255(std::uint32_t v) { return (v + 1u + (v >> 8)) >> 8; }

// (s - d) * a / 255 + d, the division truncated toward zero as C divides a negative number.
std::uint32_t TowardZero(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    // Unsigned values cannot hold a negative difference, so the smaller is subtracted first. For s
    // 10, d 20, a 128: 1280 / 255 gives 5, so 15; flooring -5.02 would give 14.
    return s >= d ? d + Div255((s - d) * a) : d - Div255((d - s) * a);
}

struct Channels {
    std::uint32_t r, g, b, a;
};

Channels Rgba(std::uint32_t p) { return {p >> 24, (p >> 16) & 0xffu, (p >> 8) & 0xffu, p & 0xffu}; }
Channels Argb(std::uint32_t p) { return {(p >> 16) & 0xffu, (p >> 8) & 0xffu, p & 0xffu, p >> 24}; }

// The tinted or faded copy. Without an alpha channel SDL writes its byte 0.
std::uint32_t Modulated(Channels s, Channels d, SDL_Color tint, bool alpha) {
    const std::uint32_t a = Div255(s.a * tint.a), keep = 255u - a;
    // Each product is truncated separately. The two terms are at most a and keep, which add up to
    // 255, so no channel carries into its neighbour.
    const std::uint32_t r = Div255(Div255(s.r * tint.r) * a) + Div255(keep * d.r);
    const std::uint32_t g = Div255(Div255(s.g * tint.g) * a) + Div255(keep * d.g);
    const std::uint32_t b = Div255(Div255(s.b * tint.b) * a) + Div255(keep * d.b);
    const std::uint32_t outA = alpha ? a + Div255(keep * d.a) : 0u;
    return outA << 24 | r << 16 | g << 8 | b;
}

// The untinted copy; an opaque texel comes out as it is (the arithmetic gives s and 255 there).
std::uint32_t Plain(Channels s, Channels d, bool alpha) {
    if (s.a == 0xffu) return (alpha ? 0xff000000u : 0u) | s.r << 16 | s.g << 8 | s.b;
    const std::uint32_t r = TowardZero(s.r, d.r, s.a), g = TowardZero(s.g, d.g, s.a), b = TowardZero(s.b, d.b, s.a);
    // Alpha 128 over 128 gives 256 - 64 = 192.
    const std::uint32_t outA = alpha ? s.a + d.a - Div255(s.a * d.a) : 0u;
    return outA << 24 | r << 16 | g << 8 | b;
}

const std::uint32_t* SourceRow(const SDL_Surface* s, int x, int y) {
    // The pitch is in bytes, so the row is found before the cast; x then counts pixels.
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                  std::ptrdiff_t(y) * s->pitch) + x;
}

std::uint32_t* ScreenRow(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch) + x;
}

}  // namespace

bool DirectImageBlend::Blend(SDL_Renderer* renderer, SDL_Surface* screen, const SDL_Surface* source, SDL_Point from,
                             SDL_Point to, SDL_Point size, SDL_Color tint) {
    if (source->format->format != SDL_PIXELFORMAT_RGBA8888 || !DirectBlend::Handles(*screen->format)) return false;
    if (size.x <= 0 || size.y <= 0) return true;
    // Queued draws must reach the surface first, or they would land on top of this image.
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(screen) && SDL_LockSurface(screen) != 0) return false;
    const bool alpha = screen->format->Amask != 0;
    // The two paths round differently: 10 over 20 at alpha 128 gives 15 in Plain but 5 + 9 = 14 in
    // Modulated.
    const bool plain = tint.r == 0xff && tint.g == 0xff && tint.b == 0xff && tint.a == 0xff;
    for (int y = 0; y < size.y; ++y) {
        // Nothing is clipped here: both blocks must lie inside their surfaces.
        const std::uint32_t* in = SourceRow(source, from.x, from.y + y);
        std::uint32_t* out = ScreenRow(screen, to.x, to.y + y);
        for (int x = 0; x < size.x; ++x) {
            const std::uint32_t s = in[x];
            if ((s & 0xffu) == 0) continue;
            out[x] = plain ? Plain(Rgba(s), Argb(out[x]), alpha) : Modulated(Rgba(s), Argb(out[x]), tint, alpha);
        }
    }
    if (SDL_MUSTLOCK(screen)) SDL_UnlockSurface(screen);
    return true;
}

}  // namespace Engine
