#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>

namespace Engine {

// SDL's software renderer queues every triangle of a mesh as a command of its own and tests each
// pixel of the triangle's box; a battle's fifty figures were a third of its frame. This writes the
// very pixels SDL writes (its corners truncated to whole pixels, its top-left rule, its colour
// interpolation truncated as SDL truncates it) row span by row span, straight into the surface the
// screen is drawn in, and fills the rectangles SDL takes two triangles for as SDL fills them.
// Opaque meshes are written unblended. Translucent ones are blended as SDL blends the scratch
// surface it draws each triangle into, with the arithmetic of the blitter SDL picked for it, which
// this finds out once per pixel format by a blit of its own; their rectangles go to DirectBlend. It
// handles the formats DirectBlend handles; the caller leaves anything else to SDL.
class DirectTriangles {
public:
    // Draws `indices` (three per triangle) into `vertices` on `surface` within `drawable` (the
    // pixels the renderer's clip lets through) after what `renderer` has queued, unblended when
    // `opaque` (every corner's alpha is 255). False, with nothing drawn, when the surface's format
    // or a corner (farther than SDL's fixed point keeps exact) is not handled.
    static bool Draw(SDL_Renderer* renderer, SDL_Surface* surface, std::span<const SDL_Vertex> vertices,
                     std::span<const int> indices, const SDL_Rect& drawable, bool opaque);
};

}  // namespace Engine
