/*
 * Keeps an image as a 32-bit surface in one fixed layout and makes renderer textures from it when
 * they are asked for. The factory functions check or convert their input and end in the private
 * constructor, which needs a non-null surface in kFormat and takes it over. Each of the two
 * uploaded copies carries the target generation it was made for. When that is no longer current,
 * the pointer is forgotten without being destroyed and a new copy is made from the surface.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {
// Packed 0xRRGGBBAA per pixel, the layout FromPixels takes.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA8888;
// Where the alpha of a packed 0xRRGGBBAA value lies in memory.
constexpr int kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0 : 3;
// The constructor adds 1 to the old value, so the first texture gets id 1 and 0 stays free for the
// empty keys of StretchCache. Being atomic keeps ids distinct across threads.
constinit std::atomic<std::uint64_t> s_nextId{0};
}  // namespace

// Opacity is worked out once, so it holds only while the surface's pixels stay unchanged. The
// first texel with alpha below 0xff ends both loops.
Texture::Texture(SDL_Surface* surface) : _surface(surface), _width(surface->w), _height(surface->h), _id(s_nextId.fetch_add(1) + 1) {
    _opaque = true;
    for (int y = 0; y < _height && _opaque; ++y) {
        const Uint8* row = static_cast<const Uint8*>(_surface->pixels) + std::ptrdiff_t(y) * _surface->pitch;
        for (int x = 0; x < _width; ++x)
            if (row[x * 4 + kAlphaByte] != 0xff) {
                _opaque = false;
                break;
            }
    }
}

Texture::~Texture() {
    ReleaseHandle();
    SDL_FreeSurface(_surface);
}

std::unique_ptr<Texture> Texture::LoadPNG(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("Texture: cannot load \"" + path + "\": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface);
}

std::unique_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint32_t> pixels) {
    // The product is taken in std::size_t: 50000 x 50000 would overflow an int.
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height)) {
        Log::Error("Texture: " + std::to_string(pixels.size()) + " pixels do not make a " + std::to_string(width) +
                   "x" + std::to_string(height) + " image");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (!surface) {
        Log::Error(std::string("Texture: cannot allocate pixels: ") + SDL_GetError());
        return nullptr;
    }
    // Rows are copied one at a time because the surface's pitch may be larger than width * 4,
    // while the input is tightly packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch,
                    pixels.data() + std::size_t(y) * std::size_t(width), std::size_t(width) * 4u);
    return std::unique_ptr<Texture>(new Texture(surface));
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (surface->format->format != kFormat) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kFormat, 0);
        // The original is freed before the result is checked, so the caller's surface is consumed
        // even when the conversion fails.
        SDL_FreeSurface(surface);
        if (!converted) {
            Log::Error(std::string("Texture: cannot convert pixels: ") + SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    return std::unique_ptr<Texture>(new Texture(surface));
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::clear();
    Uint32 v;
    // Copying four bytes into a Uint32 gives the packed 0xRRGGBBAA value on either byte order.
    std::memcpy(&v, static_cast<const Uint8*>(_surface->pixels) + std::ptrdiff_t(y) * _surface->pitch + x * 4, 4);
    return Color::FromRGBA(v);
}

int Texture::CountOpaquePixels() const {
    int count = 0;
    for (int y = 0; y < _height; ++y) {
        const Uint8* row = static_cast<const Uint8*>(_surface->pixels) + std::ptrdiff_t(y) * _surface->pitch;
        for (int x = 0; x < _width; ++x) {
            Uint32 v;
            std::memcpy(&v, row + x * 4, 4);
            // The low byte is the alpha, and a texel with alpha 1 counts as much as one with 255.
            count += (v & 0xffu) != 0;
        }
    }
    return count;
}

SDL_Texture* Texture::handle(SDL_Renderer* renderer) const {
    // A current copy is returned before the renderer is looked at, so a null renderer matters only
    // when an upload is needed.
    if (_handle && _targetGeneration == Graphics::targetGeneration()) return _handle;
    // This drops the stretching copy too, so a pointer from stretchHandle must not be held across
    // a call that uploads again.
    ReleaseHandle();
    if (!renderer) return nullptr;
    _handle = SDL_CreateTextureFromSurface(renderer, _surface);
    if (!_handle) {
        Log::Error(std::string("Texture: cannot upload a ") + std::to_string(_width) + "x" + std::to_string(_height) +
                   " texture: " + SDL_GetError());
        return nullptr;
    }
    // TranslucentImages reads this mode back from the handle to choose the blending of staged
    // quads.
    SDL_SetTextureBlendMode(_handle, SDL_BLENDMODE_BLEND);
    _targetGeneration = Graphics::targetGeneration();
    return _handle;
}

SDL_Texture* Texture::stretchHandle(SDL_Renderer* renderer) const {
    if (_stretchHandle && _stretchGeneration == Graphics::targetGeneration()) return _stretchHandle;
    ReleaseStretchHandle();
    if (!renderer) return nullptr;
    // The pixels are converted first because SDL_UpdateTexture expects them in the texture's own
    // format.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(_surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (converted) {
        _stretchHandle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, _width, _height);
        // A texture whose upload failed is destroyed, so a copy without its pixels is never kept
        // for later draws. No blend mode is set here; the drawing code sets the one it needs.
        if (_stretchHandle && SDL_UpdateTexture(_stretchHandle, nullptr, converted->pixels, converted->pitch) != 0) {
            SDL_DestroyTexture(_stretchHandle);
            _stretchHandle = nullptr;
        }
        SDL_FreeSurface(converted);
    }
    if (!_stretchHandle) {
        Log::Error(std::string("Texture: cannot make a ") + std::to_string(_width) + "x" + std::to_string(_height) +
                   " stretching copy: " + SDL_GetError());
        return nullptr;
    }
    _stretchGeneration = Graphics::targetGeneration();
    return _stretchHandle;
}

void Texture::ReleaseHandle() const {
    // A copy from an earlier target went down with that renderer; only a current one is ours to free.
    if (_handle && _targetGeneration == Graphics::targetGeneration()) SDL_DestroyTexture(_handle);
    _handle = nullptr;
    // Both copies go together, so the destructor needs only this one call.
    ReleaseStretchHandle();
}

void Texture::ReleaseStretchHandle() const {
    if (_stretchHandle && _stretchGeneration == Graphics::targetGeneration()) SDL_DestroyTexture(_stretchHandle);
    _stretchHandle = nullptr;
}

}  // namespace Engine
