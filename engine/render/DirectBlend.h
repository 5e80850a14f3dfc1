#pragma once

#include <SDL.h>

#include <optional>

namespace Engine {

// SDL's software renderer blends a translucent one-colour rectangle pixel by pixel through a general
// routine; a dim over most of the screen (the tutorial's cover, a popup's shade) cost about a third
// of a home frame. This writes the very pixels SDL writes there (its arithmetic: each channel
// d * (255 - a) / 255 + c * a / 255, both truncated, alpha alike) straight into the surface the
// screen is drawn in, four pixels per step. It handles the 32-bit formats with red in bits
// 16-23 (ARGB8888 and RGB888, the headless canvas and the usual window surface); the caller leaves
// anything else to SDL.
class DirectBlend {
public:
    // The pixels SDL fills for `rect`: its corner and size truncated, within `clip` (empty when
    // nothing is left). Nothing for a rect less than a pixel wide or high, which SDL rounds its own
    // way: the caller leaves those to SDL.
    static std::optional<SDL_Rect> Covered(const SDL_FRect& rect, const SDL_Rect& clip);
    // The surface formats handled: 32 bits, red in bits 16-23, alpha in the top byte or none.
    static bool Handles(const SDL_PixelFormat& format);
    // Blends `color` over `rect` (inside the surface) after drawing what `renderer` has queued, so
    // the order of draws stays; false, touching nothing, when the surface's format is not handled.
    static bool Fill(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_Rect& rect, SDL_Color color);
};

}  // namespace Engine
