#pragma once

#include "engine/tween/BasicTween.h"
#include "engine/tween/Tween.h"

namespace Engine {

class SequenceCore;

// Handle to a sequence: a timeline of tweens, intervals and callbacks, built before it first plays
// (items added later are refused with a logged error). A nested tween belongs to the sequence from
// then on: its delay shifts its start, endless loops count once, and it dies with the sequence.
class Sequence : public BasicTween<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(SequenceCore& core);

    // At the current end.
    Sequence& Append(Tween tween);
    // Together with the previously added item (tween, interval or callback).
    Sequence& Join(Tween tween);
    // At an absolute time; the sequence grows to cover it.
    Sequence& Insert(float time, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Pushes everything already added later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float time, TweenCallback callback);

    operator Tween() const;  // NOLINT: a sequence is a tween wherever one is expected

private:
    SequenceCore* sequence() const;
    // The tween's core, or null (logged) when it is no longer active.
    static TweenCore* Nestable(const Tween& tween);
};

}  // namespace Engine
