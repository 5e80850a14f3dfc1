#pragma once

#include <vector>

#include "engine/tween/runtime/TweenCore.h"

namespace Engine {

// A timeline of nested tweens and callbacks. Items are kept sorted by start time (ties in the order
// they were added); moving forward visits them in that order, moving backward in reverse, so chained
// tweens on one target read their start values in the right order.
//
// Callbacks fire as the timeline passes them: forward over (from, to], plus those at 0 when it leaves
// its start; backward over [to, from) except those at 0, which belong to leaving the start. So each
// pass (including yoyo loops) raises every callback once.
class SequenceCore final : public TweenCore {
public:
    // Room for a typical timeline from the start: cores are recycled, and one that first held a short
    // timeline would otherwise grow in the middle of a battle when it is reused for a longer one.
    static constexpr std::size_t kPreparedItems = 8;
    SequenceCore() : TweenCore(Kind::Sequence) { _items.reserve(kPreparedItems); }

    // Each returns false (and logs) when the sequence can no longer be edited or the tween cannot be
    // nested (dead, already nested, or the sequence itself).
    bool Append(TweenCore& tween) { return Insert(_duration, tween); }
    // Starts together with the previously added item.
    bool Join(TweenCore& tween) { return Insert(_lastInsertTime, tween); }
    bool Insert(float time, TweenCore& tween);
    bool AppendInterval(float interval);
    bool PrependInterval(float interval);
    bool AppendCallback(TweenCallback callback) { return InsertCallback(_duration, std::move(callback)); }
    bool InsertCallback(float time, TweenCallback callback);

    template <class F>
    void ForEachNested(F&& f) const {
        for (const Item& item : _items)
            if (item.tween) f(*item.tween);
    }

protected:
    bool Startup() override { return true; }
    void Apply(const Cursor& from, const Cursor& to, MoveMode mode) override;
    void Recycle() override;

private:
    struct Item {
        float start;
        float end;
        TweenCore* tween;  // null for a callback
        TweenCallback callback;
    };

    bool Editable() const;
    void Add(Item item);
    float Local(int loop, float position) const;
    // Moves the items from local time `from` to `to` of one loop. `leavingStart` marks a zero-length
    // forward move off the start (a sequence of zero duration completing).
    bool MoveItems(float from, float to, bool leavingStart, MoveMode mode, std::uint32_t revision);

    std::vector<Item> _items;
    float _lastInsertTime = 0.f;
    // The items before `_passed` all end by local time `_passedBy`: a forward move from there on
    // skips them without a look, as a number's fade-in is long over while it rises.
    std::size_t _passed = 0;
    float _passedBy = 0.f;
};

}  // namespace Engine
