#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/tween/InplaceFunction.h"

namespace Engine {

class SkeletonTracks;
struct TrackEntryData;

// A handle to one clip playing, or queued, on a track of a skeleton. It reads as empty once the
// entry has ended (replaced, cleared, or its skeleton destroyed); an empty handle's setters do
// nothing and its getters give neutral values, so a kept handle is always safe to use.
class TrackEntry {
public:
    // Stored inside the entry (no allocation); up to 48 bytes of capture.
    using CompleteCallback = InplaceFunction<void(TrackEntry)>;

    TrackEntry() = default;

    bool valid() const { return data() != nullptr; }
    explicit operator bool() const { return valid(); }

    int trackIndex() const;
    // "" for an empty handle.
    std::string_view animationName() const;
    // Seconds of one pass at timeScale 1; 0 for an empty handle.
    float animationLength() const;
    bool loop() const;
    // This entry's own speed factor, multiplied with the skeleton's.
    float timeScale() const;
    void SetTimeScale(float scale);
    // Seconds played so far, loops included.
    float trackTime() const;
    // A one-shot clip that has reached its end (it holds its last frame until replaced).
    bool isComplete() const;
    // Called each time the clip reaches its end: once for a one-shot, every pass for a loop. The
    // callback may set a new animation on the same track.
    void SetOnComplete(CompleteCallback callback);

    bool operator==(const TrackEntry& o) const {
        return _tracks == o._tracks && _slot == o._slot && _generation == o._generation &&
               valid() == o.valid();
    }

private:
    friend class SkeletonTracks;

    TrackEntry(SkeletonTracks* tracks, std::weak_ptr<void> life, int slot, std::uint32_t generation)
        : _tracks(tracks), _life(std::move(life)), _slot(slot), _generation(generation) {}
    TrackEntryData* data() const;

    SkeletonTracks* _tracks = nullptr;
    std::weak_ptr<void> _life;
    int _slot = -1;
    std::uint32_t _generation = 0;
};

}  // namespace Engine
