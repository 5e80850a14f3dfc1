#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace Engine {

// An RGBA image. The pixels stay in memory (text and procedural art are small) and are uploaded to
// the current render target on first draw, and again after the target is recreated, so a texture
// can be made before any window exists and outlives a window change.
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // nullptr (and a logged error naming the file) when the file is missing or not an image.
    static std::unique_ptr<Texture> LoadPNG(const std::string& path);
    // `pixels` holds width*height values 0xRRGGBBAA, row by row from the top. nullptr (and a logged
    // error) for a size that does not match.
    static std::unique_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint32_t> pixels);
    // Takes ownership of `surface` (any format; converted to 32-bit RGBA). nullptr for a null surface.
    static std::unique_ptr<Texture> FromSurface(SDL_Surface* surface);

    int width() const { return _width; }
    int height() const { return _height; }
    // Bytes of pixel memory, for cache budgets.
    std::size_t byteSize() const { return std::size_t(_width) * std::size_t(_height) * 4u; }
    // Transparent black outside the image.
    Color GetPixel(int x, int y) const;
    // Pixels whose alpha is above zero; tests and tools use it to tell blank from drawn.
    int CountOpaquePixels() const;
    // Every pixel fully opaque: drawn untinted, it needs no blending (the software renderer copies
    // such a texture instead of blending it through a scratch surface).
    bool opaque() const { return _opaque; }
    // Unique among the textures of this run (an address may be reused once one is freed), for
    // caches of what was made from a texture's pixels.
    std::uint64_t id() const { return _id; }

    // The pixels themselves (RGBA), which the uploaded copies are made from and never change.
    SDL_Surface* surface() const { return _surface; }
    // The GPU copy for `renderer`, uploaded on demand; nullptr when it cannot be made.
    SDL_Texture* handle(SDL_Renderer* renderer) const;
    // The same pixels laid out as the software renderer's own pictures (ARGB), which it stretches
    // smoothly in place when copied unblended; made on first use, nullptr when it cannot be.
    SDL_Texture* stretchHandle(SDL_Renderer* renderer) const;

private:
    explicit Texture(SDL_Surface* surface);
    void ReleaseHandle() const;
    void ReleaseStretchHandle() const;

    SDL_Surface* _surface = nullptr;
    int _width = 0;
    int _height = 0;
    bool _opaque = false;
    std::uint64_t _id = 0;
    mutable SDL_Texture* _handle = nullptr;
    mutable std::uint64_t _targetGeneration = 0;
    mutable SDL_Texture* _stretchHandle = nullptr;
    mutable std::uint64_t _stretchGeneration = 0;
};

}  // namespace Engine
