/*
 * Keeps one target texture in step with the output's size and points SDL's renderer at it and
 * back. Begin remakes the texture when the size, the target generation or the reset count differs
 * from the stored one, saves the current target and redirects drawing; End puts the saved target
 * back. There is one slot for that target, so a successful Begin needs its End before the next
 * Begin on the same object.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace Engine {

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() {
    // A texture of an earlier renderer went down with it.
    if (_texture && _targetGeneration == Graphics::targetGeneration()) SDL_DestroyTexture(_texture);
    _texture = nullptr;
}

bool RenderTexture::Begin() {
    SDL_Renderer* renderer = Graphics::renderer();
    if (!renderer || !SDL_RenderTargetSupported(renderer)) return false;
    const int w = Graphics::width(), h = Graphics::height();
    if (w <= 0 || h <= 0) return false;
    if (!_texture || _targetGeneration != Graphics::targetGeneration() || _width != w || _height != h ||
        _resets != Graphics::targetResets()) {
        // Must come before _targetGeneration is updated below: Release compares the old value to
        // tell whether the texture still exists.
        Release();
        // As SDL blends through a scratch surface: the target's format, with alpha added if it has none.
        Uint32 format = _format ? _format : Graphics::targetFormat();
        if (_withAlpha && !SDL_ISPIXELFORMAT_ALPHA(format)) format = SDL_PIXELFORMAT_ARGB8888;
        _texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
        // Leaves _texture null, so the next Begin tries again and Draw and Blend do nothing until
        // then.
        if (!_texture) {
            Log::Error(std::string("RenderTexture: cannot make a ") + std::to_string(w) + "x" + std::to_string(h) +
                       " off-screen picture: " + SDL_GetError());
            return false;
        }
        _targetGeneration = Graphics::targetGeneration();
        _resets = Graphics::targetResets();
        _width = w;
        _height = h;
        ++_generation;
    }
    _previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, _texture) != 0) return false;
    Graphics::RestoreClip();
    return true;
}

void RenderTexture::End() {
    SDL_Renderer* renderer = Graphics::renderer();
    if (!renderer) return;
    SDL_SetRenderTarget(renderer, _previous);
    _previous = nullptr;
    Graphics::RestoreClip();
}

void RenderTexture::Draw() const {
    SDL_Renderer* renderer = Graphics::renderer();
    if (!renderer || !_texture) return;
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, _texture, nullptr, nullptr);
}

void RenderTexture::Blend(const SDL_Rect& rect, std::uint32_t tint) const {
    SDL_Renderer* renderer = Graphics::renderer();
    if (!renderer || !_texture) return;
    SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
    // The casts keep the low byte of each shift: 0xff8040c0 gives red 0xff, green 0x80, blue 0x40
    // and, below, alpha 0xc0.
    SDL_SetTextureColorMod(_texture, Uint8(tint >> 24), Uint8(tint >> 16), Uint8(tint >> 8));
    SDL_SetTextureAlphaMod(_texture, Uint8(tint));
    SDL_RenderCopy(renderer, _texture, &rect, &rect);
}

}  // namespace Engine
