#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

namespace Engine {

class Texture;

// Smooth stretches of textures, kept by texture, part and size. A label in the world (a damage
// number) floats at fractional pixels, so SDL stretches it by a pixel, or not at all, afresh in
// every frame; its stretch depends on the sizes alone, not on where it lands, so it is made once
// here with SDL's own scaler and reused while it is drawn. The least recently used stretch makes
// room for a new one and lends it its memory.
class StretchCache {
public:
    StretchCache() = default;
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // `src` (texture pixels) of `texture` smoothly stretched to `width` x `height`, in the top-left
    // corner of the surface returned (RGBA8888); nullptr when it cannot be made.
    const SDL_Surface* Get(const Texture& texture, const SDL_Rect& src, int width, int height);

private:
    struct Entry {
        std::uint64_t texture = 0;  // its id; 0 for an entry holding nothing
        SDL_Rect src{};
        int width = 0, height = 0;
        SDL_Surface* pixels = nullptr;
        std::uint64_t lastUse = 0;
    };

    // Enough for the labels of a busy battle (each value at two or three sizes).
    std::array<Entry, 128> _entries{};
    std::uint64_t _clock = 0;
};

}  // namespace Engine
