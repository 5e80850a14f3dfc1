#include "engine/render/DirectBlend.h"

#include <algorithm>
#include <cstdint>

namespace Engine {
namespace {

// v / 255 for two 16-bit products side by side (each at most 255 * 255): exact, and without carries
// between the halves.
std::uint32_t DivideBy255(std::uint32_t v) { return ((v + 0x00010001u + ((v >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; }

std::uint32_t Premultiplied(Uint8 channel, Uint8 alpha) { return std::uint32_t(channel) * alpha / 255u; }

}  // namespace

std::optional<SDL_Rect> DirectBlend::Covered(const SDL_FRect& rect, const SDL_Rect& clip) {
    if (!(rect.w >= 1.f && rect.h >= 1.f)) return std::nullopt;
    const SDL_Rect pixels{int(rect.x), int(rect.y), int(rect.w), int(rect.h)};
    SDL_Rect covered{0, 0, 0, 0};
    if (!SDL_IntersectRect(&pixels, &clip, &covered)) return SDL_Rect{0, 0, 0, 0};
    return covered;
}

bool DirectBlend::Handles(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rmask == 0x00ff0000u && format->Gmask == 0x0000ff00u &&
           format->Bmask == 0x000000ffu && (format->Amask == 0 || format->Amask == 0xff000000u);
}

bool DirectBlend::Fill(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color) {
    const SDL_PixelFormat* format = surface->format;
    if (!Handles(format)) return false;
    if (rect.w <= 0 || rect.h <= 0) return true;
    SDL_RenderFlush(renderer);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const std::uint32_t keep = 255u - color.a;
    // Red and blue in one word, green and alpha in the other; without an alpha channel SDL leaves
    // its byte 0.
    const std::uint32_t addRb = Premultiplied(color.r, color.a) << 16 | Premultiplied(color.b, color.a);
    const std::uint32_t addGa = format->Amask ? std::uint32_t(color.a) << 16 | Premultiplied(color.g, color.a)
                                              : Premultiplied(color.g, color.a);
    const std::uint32_t gaMask = format->Amask ? 0x00ff00ffu : 0x000000ffu;
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(rect.y) * surface->pitch +
                std::ptrdiff_t(rect.x) * 4;
    for (int y = 0; y < rect.h; ++y, row += surface->pitch) {
        auto* p = reinterpret_cast<std::uint32_t*>(row);
        for (int x = 0; x < rect.w; ++x) {
            const std::uint32_t d = p[x];
            const std::uint32_t rb = DivideBy255((d & 0x00ff00ffu) * keep) + addRb;
            const std::uint32_t ga = (DivideBy255(((d >> 8) & 0x00ff00ffu) * keep) & gaMask) + addGa;
            p[x] = rb | ga << 8;
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return true;
}

}  // namespace Engine
