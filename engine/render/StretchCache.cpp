/*
 * Finds a kept stretch by walking a fixed table, and fills a slot only when a key misses there but
 * is among the recent sightings. Entries and sightings draw their stamps from one counter, so the
 * smallest stamp marks the slot to give up. The surface returned stays the cache's own, and a
 * later Get may overwrite or free it.
 */
#include "engine/render/StretchCache.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Engine {

StretchCache::~StretchCache() {
    for (Entry& e : _entries) SDL_FreeSurface(e.pixels);
}

const SDL_Surface* StretchCache::Get(const Texture& texture, const SDL_Rect& src, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    const Key key{texture.id(), src, width, height};
    Entry* oldest = &_entries.front();
    for (Entry& e : _entries) {
        if (e.key == key) {
            e.lastUse = ++_clock;
            return e.pixels;
        }
        if (e.lastUse < oldest->lastUse) oldest = &e;
    }
    if (!SeenBefore(key)) return nullptr;
    Entry& e = *oldest;
    // The slot names no texture while its pixels change: ids start at 1, so a failure below cannot
    // leave the old key on new pixels.
    e.key = {};
    if (!e.pixels || e.pixels->w < width || e.pixels->h < height) {
        // Each side only grows: a 100x20 surface asked for 50x40 becomes 100x40.
        const int w = std::max(width, e.pixels ? e.pixels->w : 0), h = std::max(height, e.pixels ? e.pixels->h : 0);
        SDL_FreeSurface(e.pixels);
        e.pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
        if (!e.pixels) {
            Log::Error("StretchCache: cannot make a " + std::to_string(w) + "x" + std::to_string(h) +
                       " surface: " + SDL_GetError());
            e.lastUse = 0;
            return nullptr;
        }
    }
    SDL_Rect to{0, 0, width, height};
    if (SDL_SoftStretchLinear(texture.surface(), &src, e.pixels, &to) != 0) {
        e.lastUse = 0;
        return nullptr;
    }
    e = {key, e.pixels, ++_clock};
    return e.pixels;
}

bool StretchCache::SeenBefore(const Key& key) {
    Sighting* oldest = &_sightings.front();
    for (Sighting& s : _sightings) {
        if (s.key == key) {
            // The sighting is spent here, so a stretch that then fails needs two more requests
            // before the next try.
            s = {};
            return true;
        }
        if (s.lastUse < oldest->lastUse) oldest = &s;
    }
    *oldest = {key, ++_clock};
    return false;
}

}  // namespace Engine
