#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/skeleton/RigPose.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/skeleton/TrackEntryData.h"
#include "engine/tween/InplaceFunction.h"

namespace Engine {

struct RigDescription;

// The clips a skeleton plays: one per track, later tracks laid over earlier ones (track 1 flashes a
// hit over track 0's walk). Entries are recycled through a pool, so setting animations every frame
// allocates nothing once warmed up.
class SkeletonTracks {
public:
    static constexpr int kMaxTracks = 4;

    explicit SkeletonTracks(const RigDescription& rig);
    SkeletonTracks(const SkeletonTracks&) = delete;
    SkeletonTracks& operator=(const SkeletonTracks&) = delete;

    // Clears every track: entries point at the old rig's clips.
    void SetRig(const RigDescription& rig);

    // Replaces what the track plays, from its start. An unknown clip or track logs an error and
    // changes nothing (the result is an empty handle).
    TrackEntry SetAnimation(int track, std::string_view name, bool loop);
    // Queues a clip after the last one on the track: `delay` seconds after that entry started, or
    // when it ends (one pass, for a loop) plus `delay` when `delay` <= 0. On an empty track it plays
    // at once.
    TrackEntry AddAnimation(int track, std::string_view name, bool loop, float delay = 0.f);
    void ClearTrack(int track);
    void ClearTracks();

    // Empty when nothing plays on the track.
    TrackEntry GetCurrent(int track) const;
    // "" when nothing plays on the track.
    std::string_view currentAnimationName(int track) const;

    // The speed factor of every track, multiplied with each entry's own.
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale > 0.f ? scale : 0.f; }

    // Advances every track by `deltaTime` seconds, raising completions and starting queued entries.
    void Update(float deltaTime);
    // Adds every track's clip at its current time to `pose`, track 0 first.
    void Apply(RigPose& pose) const;
    // Called before a clip is set or cleared from outside Update, so an owner that poses lazily can
    // first take the pose it still owes.
    void SetBeforeChange(InplaceFunction<void(), 16> hook) { _beforeChange = std::move(hook); }

private:
    friend class TrackEntry;

    bool CheckTrack(int track) const;
    const RigClip* FindClip(int track, std::string_view name) const;
    int Acquire(const RigClip& clip, int track, bool loop);
    void Release(int slot);
    // Releases `slot` and every entry queued after it.
    void ReleaseChain(int slot);
    TrackEntry Handle(int slot) const;
    TrackEntryData* Resolve(int slot, std::uint32_t generation);
    void UpdateTrack(int track, float deltaTime);
    // Raises the entry's completion `count` times; false once the entry was replaced meanwhile.
    bool RaiseComplete(int slot, int count);

    const RigDescription* _rig;
    std::array<int, kMaxTracks> _current{-1, -1, -1, -1};
    std::vector<TrackEntryData> _entries;
    std::vector<int> _free;
    float _timeScale = 1.f;
    InplaceFunction<void(), 16> _beforeChange;
    // Handles check it to know the tracks still exist.
    std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Engine
