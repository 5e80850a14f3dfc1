#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/RectanglePairs.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

// Draws translucent untextured meshes on SDL's software renderer with the pixels SDL itself would
// give, allocating nothing. SDL blends each such triangle through a scratch surface it allocates
// and frees; here each shape of the mesh (a run of triangles joined by shared corners that turn
// the same way: a fan, a strip, which never cover one pixel twice) is written unblended into an
// off-screen picture and blended from there in one copy. Shapes whose boxes do not overlap share
// one pass. Rectangles stay fills, which allocate nothing and round their own way: SDL's own, or,
// on a known screen surface, DirectBlend's copy of them.
class TranslucentShapes {
public:
    // `indices` into `vertices` three per triangle, or none for three vertices a triangle; drawn
    // within `clip` (target pixels) on a `width` x `height` target. `screen` is the surface of the
    // output when it is known (else nullptr) and `drawable` the pixels the renderer's clip lets through.
    void Draw(SDL_Renderer* renderer, std::span<const SDL_Vertex> vertices, std::span<const int> indices, Rect clip,
              int width, int height, SDL_Surface* screen, const SDL_Rect& drawable);

private:
    std::array<int, 3> Corners(std::size_t triangle) const;
    // The winding on the pixel grid SDL rasterises on (it drops the fractions): -1, 0 for a
    // triangle that collapsed, or 1. A tiny shape whose corners snap together can fold a triangle
    // over its neighbour.
    int Winding(std::size_t triangle) const;
    bool ContinuesShape(std::size_t triangle, int winding) const;
    std::optional<RectanglePairs::Rectangle> FilledRect(std::size_t first, std::size_t end) const;
    void DrawDirect(std::size_t first, std::size_t end) const;
    // The rectangle as SDL fills it, blended into `screen` when it can be.
    void FillRect(const RectanglePairs::Rectangle& rect, std::size_t first, std::size_t end, SDL_Surface* screen,
                  const SDL_Rect& drawable) const;
    // Writes the triangles into the picture; false when the renderer cannot draw off-screen.
    bool Add(const SDL_Rect& box, std::size_t first, std::size_t end);
    // Blends the pending boxes onto the output.
    void Flush();
    bool Overlaps(const SDL_Rect& box) const;

    SDL_Renderer* _renderer = nullptr;
    std::span<const SDL_Vertex> _vertices;
    std::span<const int> _indices;
    RenderTexture _picture{true};
    std::array<SDL_Rect, 64> _boxes{};
    std::size_t _count = 0;
    bool _open = false;
};

}  // namespace Engine
