#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

namespace Engine {

class Texture;

// Smooth stretches of textures, kept by texture, part and size. An image or label drawn at other
// than its own size (a scaled icon or title) is stretched by SDL afresh in every frame; the stretch
// depends on the sizes alone, not on where it lands, so it is made once here with SDL's own scaler
// and reused while it is drawn. The least recently used stretch makes room for a new one and lends
// it its memory. A size is kept only once it has been asked for twice: an image growing in (a popup
// opening) asks for a new size every frame, and keeping those would make a surface per frame.
class StretchCache {
public:
    StretchCache() = default;
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // `src` (texture pixels) of `texture` smoothly stretched to `width` x `height`, in the top-left
    // corner of the surface returned (RGBA8888); nullptr when it cannot be made or is not kept yet
    // (the caller lets SDL stretch it).
    const SDL_Surface* Get(const Texture& texture, const SDL_Rect& src, int width, int height);

private:
    struct Key {
        std::uint64_t texture = 0;  // its id; 0 for a key naming nothing
        SDL_Rect src{};
        int width = 0, height = 0;
        bool operator==(const Key& other) const {
            return texture == other.texture && SDL_RectEquals(&src, &other.src) && width == other.width &&
                   height == other.height;
        }
    };
    struct Entry {
        Key key;
        SDL_Surface* pixels = nullptr;
        std::uint64_t lastUse = 0;
    };
    struct Sighting {
        Key key;
        std::uint64_t lastUse = 0;
    };

    // Whether `key` was asked for before; notes it when it was not.
    bool SeenBefore(const Key& key);

    // Enough for every stretched image of a busy screen, each at a few sizes as it moves.
    std::array<Entry, 128> _entries{};
    std::array<Sighting, 32> _sightings{};
    std::uint64_t _clock = 0;
};

}  // namespace Engine
