#pragma once

#include <cstdint>

#include "engine/skeleton/TrackEntry.h"

namespace Engine {

struct RigClip;

// The state behind a TrackEntry handle, kept in the skeleton's recycled entry pool.
struct TrackEntryData {
    const RigClip* clip = nullptr;
    int track = 0;
    bool loop = false;
    bool inUse = false;
    float timeScale = 1.f;
    float time = 0.f;
    // For a queued entry: when, on the previous entry's clock, it takes over.
    float startAt = 0.f;
    int next = -1;  // the entry queued after this one
    std::uint32_t generation = 0;
    TrackEntry::CompleteCallback onComplete;
};

}  // namespace Engine
