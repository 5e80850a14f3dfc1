/*
 * Lays tweens, gaps and callbacks out on one timeline and drives them from the sequence's own
 * cursor. Editing calls sort items by start and grow the duration, and they are refused once
 * start-up has run. On each move Apply converts loop positions to local times, splits the move at
 * a loop boundary, and lets MoveItems pass the step on to the items it touches. Callbacks may kill
 * or move the sequence midway, so the revision taken on entry is checked after each item.
 */
#include "engine/tween/runtime/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

bool SequenceCore::Editable() const {
    if (active() && !startupDone() && !nested()) return true;
    Log::Error("Sequence change ignored: the sequence has started, is nested or was killed");
    return false;
}

void SequenceCore::Add(Item item) {
    // upper_bound puts an item behind those with an equal start, which keeps ties in the order
    // they were added.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
                               [](float t, const Item& i) { return t < i.start; });
    _duration = std::max(_duration, item.end);
    _items.insert(at, std::move(item));
    // The new item may land among those already counted as passed, so the count starts over.
    _passed = 0;
    _passedBy = 0.f;
}

bool SequenceCore::Insert(float time, TweenCore& tween) {
    if (!Editable()) return false;
    if (!tween.active() || tween.nested() || &tween == this) {
        Log::Error("Sequence: a tween can be nested once, while alive, and not in itself");
        return false;
    }
    time = std::max(0.f, time);
    // A speed-based tween only knows its length once it has read its start value.
    if (!tween.lengthKnown() && !tween.EnsureStartup()) {
        TweenManager::Release(tween);
        return false;
    }
    if (tween._loops < 0) tween._loops = 1;  // an endless nested loop would never let the sequence end
    // The delay becomes part of the item's start and is then cleared, so it is not waited for
    // twice: time 1, delay 0.5 and length 2 give an item from 1.5 to 3.5.
    float start = time + tween._delay;
    tween._delay = tween._elapsedDelay = 0.f;
    tween._delayComplete = true;
    tween._autoKill = false;
    TweenManager::Adopt(tween, *this);
    _lastInsertTime = time;
    Add({start, start + tween.Duration(true), &tween, nullptr});
    return true;
}

bool SequenceCore::AppendInterval(float interval) {
    if (!Editable()) return false;
    // Records the time before the gap, so a following Join starts where the interval begins, while
    // Append starts after it.
    _lastInsertTime = _duration;
    _duration += std::max(0.f, interval);
    return true;
}

bool SequenceCore::PrependInterval(float interval) {
    if (!Editable()) return false;
    interval = std::max(0.f, interval);
    // Shifting each item by the same amount keeps the list sorted.
    for (Item& item : _items) {
        item.start += interval;
        item.end += interval;
    }
    _passed = 0;
    _passedBy = 0.f;
    _lastInsertTime = 0.f;
    _duration += interval;
    return true;
}

bool SequenceCore::InsertCallback(float time, TweenCallback callback) {
    if (!Editable()) return false;
    time = std::max(0.f, time);
    _lastInsertTime = time;
    Add({time, time, nullptr, std::move(callback)});
    return true;
}

float SequenceCore::Local(int loop, float position) const {
    // Odd yoyo loops run backward: with a duration of 3, position 1 of loop 1 is local time 2.
    return loopType() == LoopType::Yoyo && (loop & 1) ? _duration - position : position;
}

void SequenceCore::Apply(const Cursor& from, const Cursor& to, MoveMode mode) {
    std::uint32_t rev = revision();
    float a = Local(from.loops, from.position);
    float b = Local(to.loops, to.position);
    if (from.loops == to.loops) {
        MoveItems(a, b, a == b && to.complete && !from.complete, mode, rev);
        return;
    }
    // Finish the loop we were in, put the items where the new loop begins, then play into it. Loops
    // jumped over entirely (one step longer than a loop) raise no item callbacks.
    bool forward = to.loops > from.loops;
    // With duration 2 and restarting loops, going from loop 0 at 1.5 to loop 1 at 0.25 plays 1.5
    // to 2, silently resets 2 to 0, then plays 0 to 0.25. In yoyo, neighbouring loops meet at the
    // same local time, so no reset is needed.
    float exit = Local(from.loops, forward ? _duration : 0.f);
    float entry = Local(to.loops, forward ? 0.f : _duration);
    if (!MoveItems(a, exit, false, mode, rev)) return;
    if (exit != entry && !MoveItems(exit, entry, false, MoveMode::Silent, rev)) return;
    MoveItems(entry, b, false, mode, rev);
}

bool SequenceCore::MoveItems(float from, float to, bool leavingStart, MoveMode mode, std::uint32_t rev) {
    bool fire = mode == MoveMode::Update;
    if (to > from || leavingStart) {
        // The shortcut holds only from _passedBy onward; after a move back to an earlier time the
        // scan begins at the first item again.
        const bool skipPassed = from > 0.f && from >= _passedBy;
        for (std::size_t i = skipPassed ? _passed : 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (item.start > to) break;
            // An item ending exactly at from was handled by the move that arrived there. At from 0
            // nothing is skipped, which lets callbacks at 0 fire.
            if (from > 0.f && item.end <= from) {
                // Only an unbroken run of finished items is counted: a long item still playing
                // holds _passed at its index even if later ones have ended.
                if (skipPassed && i == _passed) {
                    ++_passed;
                    _passedBy = from;
                }
                continue;
            }
            if (item.tween)
                item.tween->MoveNested(to - item.start, true, mode);
            else if (fire && item.callback)
                item.callback();
            // The item may have run code that killed or moved this sequence, so neither the list
            // nor the target time can be relied on any more.
            if (!StillCurrent(rev)) return false;
        }
    } else if (to < from) {
        for (std::size_t i = _items.size(); i-- > 0;) {
            Item& item = _items[i];
            if (item.start > from || item.end < to) continue;
            if (item.tween) {
                if (!item.tween->startupDone()) continue;  // never reached: nothing to put back
                // An item that starts after to is clamped to its own time 0, which puts its start
                // value back.
                item.tween->MoveNested(std::max(0.f, to - item.start), false, mode);
            } else if (fire && item.callback && item.start < from && item.start > 0.f) {
                item.callback();
            }
            if (!StillCurrent(rev)) return false;
        }
    }
    return true;
}

void SequenceCore::Recycle() {
    TweenCore::Recycle();
    _items.clear();
    _lastInsertTime = 0.f;
    _passed = 0;
    _passedBy = 0.f;
}

}  // namespace Engine
