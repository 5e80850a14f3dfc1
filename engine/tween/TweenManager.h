#pragma once

#include "engine/tween/TweenTypes.h"

namespace Engine {

class TweenCore;
class TweenerCore;
class SequenceCore;

// Owns every tween: the pools they are recycled through and the lists of root tweens each frame
// phase advances. It hooks itself into the frame loop (Update, Late and FixedStep systems) and into
// Engine::Shutdown, which calls Reset.
//
// Killed tweens are recycled at the end of the next update pass, never while a callback of theirs
// may still be running, so a warmed-up game allocates nothing per frame.
class TweenManager {
public:
    // Advances the root tweens of one update type. The frame systems call it; tests may too.
    static void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);

    // Kills every tween (completing it first when asked), raising their callbacks.
    static void KillAll(bool complete = false);
    // Drops every tween without raising any callback: the owners are being torn down.
    static void Reset();

    // Root tweens whose target is `target`; nested tweens live and die with their sequence.
    // Both return how many tweens they affected.
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    static bool IsTweening(const void* target);

    // Readies the shake and punch track of every tweener, those built later included, for up to
    // `steps` offsets: a shake drawn in a frame from recycled tweeners then grows nothing.
    static void ReserveOffsetSteps(int steps);

    static int activeCount();
    static int pooledCount();

private:
    friend class TweenCore;
    friend class SequenceCore;
    friend class Tweens;
    template <class Self>
    friend class BasicTween;

    static TweenerCore& SpawnTweener();
    static SequenceCore& SpawnSequence();
    static void Activate(TweenCore& tween);
    // Kills a tween now (it reads as inactive at once) and queues it for recycling.
    static void Release(TweenCore& tween);
    // Takes a tween off the root lists: its sequence drives it from now on.
    static void Adopt(TweenCore& tween, SequenceCore& parent);
    static void SetUpdateType(TweenCore& tween, UpdateType type);
    static void Unlist(TweenCore& tween);
    static void Compact();
    static void RecyclePending();
};

}  // namespace Engine
