#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StretchCache.h"
#include "engine/render/StretchStage.h"

namespace Engine {

class Texture;

// Draws textured meshes with see-through texels or tints on SDL's software renderer with the
// pixels SDL itself would give, allocating nothing. SDL copies each axis-aligned quad of one tint
// as a rectangle, and a smoothly stretched, blended copy goes through two scratch surfaces it
// allocates and frees; here the quad is stretched unblended and untinted from the texture's
// ARGB copy into an off-screen picture (what SDL's last scratch surface holds) and blended from
// there with the tint. Untinted see-through quads go through a picture in the texture's own
// layout (RGBA), as SDL blends those from it, and its blend rounds unlike the one from ARGB. An
// opaque untinted quad on an ARGB target is stretched from the ARGB copy straight onto it. Mirrored
// quads and stretched ones reaching past the output's edge, which SDL copies through scratch
// surfaces of their own, go through the stretch stage. A see-through quad whole on the screen
// (labels, icons) is blended straight into the screen's pixels when they are
// known, from the texture at its own size or from its kept stretch, as SDL would blend it from
// the picture. Other triangles stay SDL's own, which
// blends them in place.
class TranslucentImages {
public:
    // `indices` into `vertices` three per triangle; drawn within `clip` (target pixels) on a
    // `width` x `height` target. `opaqueOnArgb`: the texture and the corners are opaque (drawn
    // unblended) and the target is ARGB.
    // `screen` is the surface of the output when it is known (else nullptr) and `drawable` the
    // pixels the renderer's clip lets through.
    void Draw(SDL_Renderer* renderer, const Texture& texture, std::span<const SDL_Vertex> vertices,
              std::span<const int> indices, bool opaqueOnArgb, Rect clip, int width, int height, SDL_Surface* screen,
              const SDL_Rect& drawable);

private:
    // Triangles `first` and `first` + 1 make an axis-aligned rectangle of one colour.
    bool IsQuad(std::size_t first) const;
    void DrawDirect(std::size_t first, std::size_t end) const;
    // Stretches `stretch` unblended into `picture` and blends that with the quad's tint.
    void DrawQuad(SDL_Texture* stretch, RenderTexture& picture, std::size_t first, SDL_Rect clip);
    void DrawOpaqueQuad(const Texture& texture, std::size_t first);
    // A mirrored quad, or a stretched one reaching past the output's edge, which SDL copies
    // through scratch surfaces: drawn through the stage instead; false when it is neither (or the
    // stage cannot take it) and nothing was drawn.
    bool DrawStaged(const Texture& texture, std::size_t first);
    struct QuadCopy {
        StretchStage::Copy copy;
        SDL_FRect corners;  // the rectangle the quad's corners span
    };
    // The copy SDL makes of the quad from its corners; nothing when SDL fills it instead.
    std::optional<QuadCopy> CopyOf(const Texture& texture, std::size_t first) const;
    // A quad whole on the screen and within the clip, at the texture's own size or smoothly
    // stretched (the stretch kept), blended straight into the screen's pixels; false when it is
    // not one (nothing drawn).
    bool DrawOnScreen(const Texture& texture, std::size_t first, SDL_Surface* screen, const SDL_Rect& drawable);

    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _handle = nullptr;
    std::span<const SDL_Vertex> _vertices;
    std::span<const int> _indices;
    RenderTexture _picture{true};
    // In the textures' own layout, for untinted quads: SDL blends those from it.
    RenderTexture _texels{std::uint32_t(SDL_PIXELFORMAT_RGBA8888)};
    StretchStage _stage;
    StretchCache _stretches;
    int _width = 0, _height = 0;
};

}  // namespace Engine
