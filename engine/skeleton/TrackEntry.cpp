/*
 * Lets callers read and steer a playing or queued clip through a handle that may outlive it. Each
 * call goes through data(), which looks the entry up afresh in SkeletonTracks. When the entry is
 * gone, getters fall back to a neutral value and setters do nothing.
 */
#include "engine/skeleton/TrackEntry.h"

#include "engine/skeleton/RigClip.h"
#include "engine/skeleton/SkeletonTracks.h"

namespace Engine {

TrackEntryData* TrackEntry::data() const {
    // The life token is tested first because `_tracks` is a raw pointer that dangles once the
    // tracks are destroyed.
    if (!_tracks || _life.expired()) return nullptr;
    return _tracks->Resolve(_slot, _generation);
}

int TrackEntry::trackIndex() const {
    const TrackEntryData* d = data();
    return d ? d->track : -1;
}

std::string_view TrackEntry::animationName() const {
    const TrackEntryData* d = data();
    return d ? std::string_view(d->clip->name) : std::string_view();
}

float TrackEntry::animationLength() const {
    const TrackEntryData* d = data();
    return d ? d->clip->length : 0.f;
}

bool TrackEntry::loop() const {
    const TrackEntryData* d = data();
    return d && d->loop;
}

float TrackEntry::timeScale() const {
    const TrackEntryData* d = data();
    return d ? d->timeScale : 1.f;
}

void TrackEntry::SetTimeScale(float scale) {
    // Zero freezes the entry's clock, and with it the start of whatever is queued behind it;
    // negative values become zero so the clock never runs backwards.
    if (TrackEntryData* d = data()) d->timeScale = scale > 0.f ? scale : 0.f;
}

float TrackEntry::trackTime() const {
    const TrackEntryData* d = data();
    return d ? d->time : 0.f;
}

bool TrackEntry::isComplete() const {
    const TrackEntryData* d = data();
    return d && !d->loop && d->time >= d->clip->length;
}

void TrackEntry::SetOnComplete(CompleteCallback callback) {
    if (TrackEntryData* d = data()) d->onComplete = std::move(callback);
}

}  // namespace Engine
