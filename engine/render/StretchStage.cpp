/*
 * Draws one rectangle of a texture by writing its final pixels, already stretched and mirrored,
 * into a streaming texture and copying that to the output at equal size. Draw stretches into the
 * scratch surface when the sizes differ, picks a streaming texture by the kind of copy, then fills
 * it row by row. Scratch surface and streams are kept between draws and grow when too small. The
 * streams belong to one renderer generation and are dropped when it changes, while the scratch
 * surface is plain memory and stays.
 */
#include "engine/render/StretchStage.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Packed 0xRRGGBBAA to 0xAARRGGBB: SDL's conversion between the two, which loses nothing.
Uint32 ToArgb(Uint32 rgba) { return rgba >> 8 | rgba << 24; }

// The pitch counts bytes and may exceed the row's pixels, so the row is stepped to in bytes and
// only x in pixels.
const Uint32* Row(const SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                           std::ptrdiff_t(y) * surface->pitch) + x;
}

}  // namespace

StretchStage::~StretchStage() {
    Release();
    SDL_FreeSurface(_scratch);
}

void StretchStage::Release() {
    // Textures of an earlier renderer went down with it.
    for (Stream& stream : _streams) {
        if (stream.texture && _generation == Graphics::targetGeneration()) SDL_DestroyTexture(stream.texture);
        stream = {};
    }
}

SDL_Texture* StretchStage::StreamFor(SDL_Renderer* renderer, std::uint32_t kind, std::uint32_t format, int width,
                                     int height) {
    if (_generation != Graphics::targetGeneration()) {
        // Release has to run before the new generation is stored: it compares the two to see that
        // the old textures are already gone and must not be destroyed again.
        Release();
        _generation = Graphics::targetGeneration();
    }
    // Empty slots hold kind 0, which is also a valid kind, so a match needs a texture as well.
    auto it = std::find_if(_streams.begin(), _streams.end(), [&](const Stream& s) { return s.texture && s.kind == kind; });
    if (it == _streams.end()) it = std::find_if(_streams.begin(), _streams.end(), [](const Stream& s) { return !s.texture; });
    if (it == _streams.end()) return nullptr;  // every kind there is has one
    Stream& stream = *it;
    // The format needs no check, because bit 0 of the kind already tells ARGB from RGBA.
    if (stream.texture && stream.width >= width && stream.height >= height) return stream.texture;
    const int w = std::max(stream.width, width), h = std::max(stream.height, height);
    if (stream.texture) SDL_DestroyTexture(stream.texture);
    stream = {kind, SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h), w, h};
    if (!stream.texture) {
        Log::Error(std::string("StretchStage: cannot make a ") + std::to_string(w) + "x" + std::to_string(h) +
                   " streaming texture: " + SDL_GetError());
        stream = {};
    }
    return stream.texture;
}

SDL_Surface* StretchStage::Scratch(int width, int height) {
    if (_scratch && _scratch->w >= width && _scratch->h >= height) return _scratch;
    // Starting at the output's size spares a reallocation for each slightly larger draw: on an
    // 800x600 output a first request for 900x50 makes 900x600.
    const int w = std::max({_scratch ? _scratch->w : 0, width, Graphics::width()});
    const int h = std::max({_scratch ? _scratch->h : 0, height, Graphics::height()});
    SDL_FreeSurface(_scratch);
    _scratch = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!_scratch)
        Log::Error(std::string("StretchStage: cannot make a ") + std::to_string(w) + "x" + std::to_string(h) +
                   " scratch surface: " + SDL_GetError());
    return _scratch;
}

bool StretchStage::Draw(SDL_Renderer* renderer, const Texture& texture, SDL_Texture* handle, const Copy& copy) {
    const int w = copy.dst.w, h = copy.dst.h;
    if (w <= 0 || h <= 0) return true;  // SDL draws nothing either
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(handle, &scaleMode) != 0 || scaleMode != SDL_ScaleModeLinear) return false;
    const bool scaled = copy.src.w != w || copy.src.h != h;
    const bool mirrored = copy.flipX || copy.flipY;
    // SDL mirrors the texture's own pixels when it need not cut or stretch them, otherwise an
    // ARGB copy of the stretched part.
    const bool whole = copy.src.x == 0 && copy.src.y == 0 && copy.src.w == texture.width() &&
                       copy.src.h == texture.height();
    const bool argb = mirrored && (scaled || !whole);

    SDL_Surface* source = texture.surface();
    SDL_Rect from = copy.src;
    // Without scaling the rows are read straight from the texture's surface at src; a stretch is
    // read from the scratch surface's corner instead.
    if (scaled) {
        SDL_Surface* scratch = Scratch(w, h);
        SDL_Rect to{0, 0, w, h};
        if (!scratch || SDL_SoftStretchLinear(source, &copy.src, scratch, &to) != 0) return false;
        source = scratch;
        from = to;
    }
    // The AND of the three channels is 0xff only when each of them is 0xff.
    const bool tinted = (copy.tint.r & copy.tint.g & copy.tint.b) != 0xff, faded = copy.tint.a != 0xff;
    // An ARGB copy, untinted but faded, with SDL_BLENDMODE_BLEND (1) gives 1 + 0 + 4 + 8 = 13.
    const std::uint32_t kind = std::uint32_t(argb) | std::uint32_t(tinted) << 1 | std::uint32_t(faded) << 2 |
                               std::uint32_t(copy.blend) << 3;
    SDL_Texture* stream =
        StreamFor(renderer, kind, argb ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA8888, w, h);
    if (!stream) return false;
    const SDL_Rect area{0, 0, w, h};
    void* pixels = nullptr;
    int pitch = 0;
    // Locked memory need not hold the earlier pixels, so the loop writes each pixel of the area.
    // The pitch is that of the whole stream, which may be wider than w.
    if (SDL_LockTexture(stream, &area, &pixels, &pitch) != 0) return false;
    for (int y = 0; y < h; ++y) {
        // With h = 4 and flipY, output row 0 reads source row 3.
        const Uint32* in = Row(source, from.x, from.y + (copy.flipY ? h - 1 - y : y));
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + std::ptrdiff_t(y) * pitch);
        if (!copy.flipX && !argb) {
            // Rows that keep their order and layout are copied whole; the others go pixel by
            // pixel.
            std::memcpy(out, in, std::size_t(w) * 4u);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const Uint32 v = in[copy.flipX ? w - 1 - x : x];
            out[x] = argb ? ToArgb(v) : v;
        }
    }
    SDL_UnlockTexture(stream);
    // The stream keeps its modulation from the last draw of this kind, whose tint may have
    // differed, so all three settings are written again.
    SDL_SetTextureColorMod(stream, copy.tint.r, copy.tint.g, copy.tint.b);
    SDL_SetTextureAlphaMod(stream, copy.tint.a);
    SDL_SetTextureBlendMode(stream, copy.blend);
    return SDL_RenderCopy(renderer, stream, &area, &copy.dst) == 0;
}

}  // namespace Engine
