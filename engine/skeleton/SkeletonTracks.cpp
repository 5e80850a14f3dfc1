/*
 * Plays skeleton clips on a fixed number of tracks and lays them over a pose. Each track holds the
 * index of its playing entry in a shared pool, and queued entries hang off that one through
 * `next`. Setting or queueing takes a slot from the free list; Update moves the clocks, raises
 * completions and hands a track to its follower; Apply only reads those clocks. Callers get
 * handles made of a slot and a generation, which stop resolving once Release raises the
 * generation.
 */
#include "engine/skeleton/SkeletonTracks.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/skeleton/RigDescription.h"
#include "engine/skeleton/RigMotion.h"

namespace Engine {

SkeletonTracks::SkeletonTracks(const RigDescription& rig) : _rig(&rig) {
    // Room for a clip and a queued one on every track, made when the skeleton is built, so a pooled
    // unit's first animation in a battle allocates nothing.
    _entries.reserve(2 * kMaxTracks);
    _free.reserve(_entries.capacity());
}

void SkeletonTracks::SetRig(const RigDescription& rig) {
    // Clears while `_rig` is still the old one, so the before-change hook runs with the rig that
    // the playing clips belong to.
    ClearTracks();
    _rig = &rig;
}

bool SkeletonTracks::CheckTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Error("Skeleton " + _rig->name + ": track " + std::to_string(track) + " is outside 0.." +
               std::to_string(kMaxTracks - 1));
    return false;
}

const RigClip* SkeletonTracks::FindClip(int track, std::string_view name) const {
    const RigClip* clip = _rig->FindClip(name);
    if (!clip)
        Log::Error("Skeleton " + _rig->name + ": no animation \"" + std::string(name) + "\" (track " +
                   std::to_string(track) + ")");
    return clip;
}

TrackEntry SkeletonTracks::SetAnimation(int track, std::string_view name, bool loop) {
    if (!CheckTrack(track)) return {};
    const RigClip* clip = FindClip(track, name);
    if (!clip) return {};
    // The hook runs after the track and clip checks, so a refused call has no effect, and before
    // the track changes, so it still finds the old clip in place.
    if (_beforeChange) _beforeChange();
    int slot = Acquire(*clip, track, loop);
    ReleaseChain(_current[std::size_t(track)]);
    _current[std::size_t(track)] = slot;
    return Handle(slot);
}

TrackEntry SkeletonTracks::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (!CheckTrack(track)) return {};
    if (_current[std::size_t(track)] < 0) return SetAnimation(track, name, loop);
    const RigClip* clip = FindClip(track, name);
    if (!clip) return {};
    int slot = Acquire(*clip, track, loop);
    int last = _current[std::size_t(track)];
    while (_entries[std::size_t(last)].next >= 0) last = _entries[std::size_t(last)].next;
    // Taken only after Acquire, which may grow the vector and would leave an earlier reference
    // dangling.
    TrackEntryData& prev = _entries[std::size_t(last)];
    float start = delay;
    if (delay <= 0.f) {
        // A loop hands over at the end of the pass it is in.
        float length = prev.clip->length;
        // With a 0.8 s loop at 2.0 s, floor(2.5) + 1 = 3 passes end at 2.4 s, so a delay of -0.2
        // starts the next clip at 2.2 s. An entry still waiting in the queue is at time 0, so the
        // end of its first pass counts.
        float end = prev.loop ? (std::floor(prev.time / length) + 1.f) * length : length;
        start = std::fmax(0.f, end + delay);
    }
    _entries[std::size_t(slot)].startAt = start;
    prev.next = slot;
    return Handle(slot);
}

void SkeletonTracks::ClearTrack(int track) {
    if (!CheckTrack(track)) return;
    if (_current[std::size_t(track)] < 0) return;
    if (_beforeChange) _beforeChange();
    ReleaseChain(_current[std::size_t(track)]);
    _current[std::size_t(track)] = -1;
}

void SkeletonTracks::ClearTracks() {
    for (int track = 0; track < kMaxTracks; ++track) ClearTrack(track);
}

TrackEntry SkeletonTracks::GetCurrent(int track) const {
    if (track < 0 || track >= kMaxTracks) return {};
    return Handle(_current[std::size_t(track)]);
}

std::string_view SkeletonTracks::currentAnimationName(int track) const {
    return GetCurrent(track).animationName();
}

int SkeletonTracks::Acquire(const RigClip& clip, int track, bool loop) {
    int slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = int(_entries.size());
        _entries.emplace_back();
        _free.reserve(_entries.capacity());  // every entry may come back at once
    }
    // The slot may be a reused one, so each field is reset except `generation`, whose raised value
    // keeps handles to the earlier entry empty.
    TrackEntryData& e = _entries[std::size_t(slot)];
    e.clip = &clip;
    e.track = track;
    e.loop = loop;
    e.inUse = true;
    e.timeScale = 1.f;
    e.time = 0.f;
    e.startAt = 0.f;
    e.next = -1;
    e.onComplete = nullptr;
    return slot;
}

void SkeletonTracks::Release(int slot) {
    TrackEntryData& e = _entries[std::size_t(slot)];
    e.inUse = false;
    ++e.generation;  // every handle to it now reads as empty
    e.onComplete = nullptr;
    e.next = -1;
    _free.push_back(slot);
}

void SkeletonTracks::ReleaseChain(int slot) {
    while (slot >= 0) {
        int next = _entries[std::size_t(slot)].next;
        Release(slot);
        slot = next;
    }
}

TrackEntry SkeletonTracks::Handle(int slot) const {
    if (slot < 0) return {};
    return TrackEntry(const_cast<SkeletonTracks*>(this), _life, slot, _entries[std::size_t(slot)].generation);
}

TrackEntryData* SkeletonTracks::Resolve(int slot, std::uint32_t generation) {
    if (slot < 0 || slot >= int(_entries.size())) return nullptr;
    TrackEntryData& e = _entries[std::size_t(slot)];
    return e.inUse && e.generation == generation ? &e : nullptr;
}

void SkeletonTracks::Update(float deltaTime) {
    float dt = deltaTime * _timeScale;
    if (dt <= 0.f) return;
    for (int track = 0; track < kMaxTracks; ++track) UpdateTrack(track, dt);
}

void SkeletonTracks::UpdateTrack(int track, float deltaTime) {
    int slot = _current[std::size_t(track)];
    if (slot < 0) return;
    TrackEntryData& e = _entries[std::size_t(slot)];
    float length = e.clip->length;
    float before = e.time;
    e.time += deltaTime * e.timeScale;
    // Counts the pass ends crossed in this step: a 0.5 s loop going from 0.4 to 1.1 s gives 2 - 0
    // = 2. A one-shot gives 1 only in the step that crosses its length.
    int completions = e.loop ? int(std::floor(e.time / length) - std::floor(before / length))
                             : (before < length && e.time >= length ? 1 : 0);
    if (completions > 0 && !RaiseComplete(slot, completions)) return;

    // The callbacks may have grown the pool: look the entry up again.
    TrackEntryData& current = _entries[std::size_t(slot)];
    if (current.next < 0) return;
    TrackEntryData& next = _entries[std::size_t(current.next)];
    if (current.time < next.startAt) return;
    // The overshoot carries over so that chained clips don't drift: 1.03 s against a start of 1.0
    // s begins the follower at 0.03 s.
    next.time = current.time - next.startAt;
    int nextSlot = current.next;
    current.next = -1;
    Release(slot);
    _current[std::size_t(track)] = nextSlot;
}

bool SkeletonTracks::RaiseComplete(int slot, int count) {
    std::uint32_t generation = _entries[std::size_t(slot)].generation;
    for (int i = 0; i < count; ++i) {
        // A copy: the callback may replace this entry, and with it the stored callback.
        TrackEntry::CompleteCallback callback = _entries[std::size_t(slot)].onComplete;
        if (!callback) return true;
        callback(Handle(slot));
        // A callback that replaced or cleared the clip has released this entry and raised its
        // generation, so the remaining passes go unreported and UpdateTrack leaves the track as
        // the callback set it.
        if (!Resolve(slot, generation)) return false;
    }
    return true;
}

void SkeletonTracks::Apply(RigPose& pose) const {
    for (int slot : _current) {
        if (slot < 0) continue;
        const TrackEntryData& e = _entries[std::size_t(slot)];
        float length = e.clip->length;
        // A loop wraps, so 1.2 s into a 0.5 s clip gives 0.2 / 0.5 = 0.4; a one-shot stops at 1
        // and holds its end pose.
        float phase = e.loop ? std::fmod(e.time, length) / length : std::fmin(e.time / length, 1.f);
        ApplyRigMotion(e.clip->motion, phase, _rig->weapon, pose);
    }
}

}  // namespace Engine
