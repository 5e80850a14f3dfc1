#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <span>

namespace Engine {

// SDL's software renderer walks a mesh's triangles in order and draws two neighbours that make an
// axis-aligned rectangle of one colour as a rectangle (a fill, or a copy of the texture). A fill
// switches the renderer to blending for the rest of that call, so the opaque triangles after it
// go through a scratch surface SDL allocates per triangle. This finds those pairs exactly as SDL
// pairs the triangles, so a mesh can be drawn in calls that each end with one and keep SDL's pixels.
class RectanglePairs {
public:
    // The corners SDL copies or fills between (vertex indices).
    struct Rectangle {
        int topLeft;
        int bottomRight;
    };

    // Triangles `first` and `first` + 1 (`indices` into `vertices`, three per triangle) as SDL
    // takes them when it meets them as a pair: the rectangle, or nothing when they make none.
    static std::optional<Rectangle> Pair(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                         std::size_t first);
    // The triangle after the first pair SDL takes for a rectangle among triangles `first` onwards,
    // or the triangle count when it takes none.
    static std::size_t EndOfNext(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                 std::size_t first);
};

}  // namespace Engine
