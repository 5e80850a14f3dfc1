#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

namespace Engine {

class Texture;

// Copies of a texture that SDL's software renderer makes through scratch surfaces it allocates
// per draw, made here the same way into memory kept for the purpose. SDL stretches a copy that
// reaches past the output's edge whole into a scratch surface and copies that onto the output
// clipped; it stretches a mirrored copy into one scratch surface (ARGB) and mirrors that into
// another. Here SDL's own scaler stretches into a kept surface, the pixels are mirrored on their
// way into a streaming texture of the layout SDL's last scratch surface has, and that is copied
// one to one onto the output with the draw's tint and blending, as SDL copies its own.
class StretchStage {
public:
    struct Copy {
        SDL_Rect src;  // texture pixels, inside the texture
        SDL_Rect dst;  // output pixels, rounded as SDL rounds them
        bool flipX = false;
        bool flipY = false;
        SDL_Color tint{0xff, 0xff, 0xff, 0xff};
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    };

    StretchStage() = default;
    ~StretchStage();
    StretchStage(const StretchStage&) = delete;
    StretchStage& operator=(const StretchStage&) = delete;

    // Draws `copy` of `texture` (whose uploaded copy is `handle`); false, with nothing drawn,
    // when SDL would not take this way (a scale mode other than smooth) or memory for it cannot
    // be had, so the caller leaves the copy to SDL.
    bool Draw(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* handle, const Copy& copy);

private:
    // SDL works out how to copy a picture again (and allocates for it) whenever its copies change
    // between tinted and untinted, see-through and not, or blend mode: a streaming texture is kept
    // for each such kind of copy, so each keeps its working-out.
    struct Stream {
        std::uint32_t kind = 0;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    // The streaming texture for copies of `kind` in `format`, at least `width` x `height`.
    SDL_Texture* StreamFor(SDL_Renderer* renderer, std::uint32_t kind, std::uint32_t format, int width, int height);
    SDL_Surface* Scratch(int width, int height);
    void Release();

    SDL_Surface* _scratch = nullptr;  // RGBA, what SDL's scaler stretches into
    std::array<Stream, 16> _streams{};
    std::uint64_t _generation = 0;  // of the renderer the streams belong to
};

}  // namespace Engine
