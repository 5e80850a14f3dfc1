#pragma once

#include <SDL.h>

namespace Engine {

// SDL's software renderer blends a see-through image copied at its own size through a general
// routine, after our own stage has copied it into an off-screen picture: the home screen's faded
// labels and icons were a sixth of its frame. This blends the image's own pixels straight into
// the surface the screen is drawn in, with SDL's arithmetic for the copy SDL would make: for a
// tinted or faded copy, each channel s * m / 255 * a' / 255 + d * (255 - a') / 255 with
// a' = a * alpha / 255, every step truncated; for an untinted one (from the picture in the
// image's own RGBA layout), d + (s - d) * a / 255 truncated toward zero, alpha a + da - a * da / 255.
// Texels with no alpha leave the pixel as it is, as in both of SDL's routines. It handles the
// screen formats DirectBlend handles.
class DirectImageBlend {
public:
    // Blends `size` pixels of `source` (RGBA8888) from `from` onto `screen` at `to`, both areas
    // inside their surfaces, tinted by `tint`, after drawing what `renderer` has queued; false,
    // touching nothing, when a format is not handled.
    static bool Blend(SDL_Renderer* renderer, SDL_Surface* screen, const SDL_Surface* source, SDL_Point from,
                      SDL_Point to, SDL_Point size, SDL_Color tint);
};

}  // namespace Engine
