/*
 * Checks the life of a single tween: starting, delaying, looping, jumping, reversing, completing,
 * and being killed and recycled. Most tests tween a local float linearly, advance simulated time
 * in exact 1/64 s frames and compare the value, the handle's state and the callbacks raised. A
 * finished tween is killed by default, so tests that replay one turn auto-kill off first. The
 * later tests cover handles to dead tweens, lookup by target, and callbacks that change tweens
 * while the manager is updating.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "TweenFixture.h"
#include "engine/core/Log.h"

using namespace Engine;

// The run ends exactly on the duration: 32 frames reach 5, and the next 32 reach 10 and kill the
// tween in that same last frame.
TEST_F(TweenTest, PlaysOnCreationAndDiesWhenComplete) {
    float v = 0.f;
    Tween t = Float(v, 10.f, 1.f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 5.f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 10.f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FLOAT_EQ(t.Duration(), 0.f);  // a dead handle reads as empty
}

TEST_F(TweenTest, EventsFireInOrderOverAWholeRun) {
    float v = 0.f;
    std::string log;
    Float(v, 1.f, 2 * kFrame)
        .OnStart([&log] { log += "start "; })
        .OnPlay([&log] { log += "play "; })
        .OnUpdate([&log] { log += "update "; })
        .OnStepComplete([&log] { log += "step "; })
        .OnComplete([&log] { log += "complete "; })
        .OnKill([&log] { log += "kill "; });
    // The tween lasts two frames; the third shows that nothing more is raised after the kill.
    Run(3 * kFrame);
    EXPECT_EQ(log, "start play update update step complete kill ");
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItEnds) {
    float v = 0.f;
    int starts = 0;
    Tween t = Float(v, 10.f, 1.f).SetDelay(0.5f).OnStart([&starts] { ++starts; });
    Run(0.25f);
    v = 2.f;  // the start value is read when the delay is over
    Run(0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(v, 2.f);
    Run(0.5f);
    // The tween starts from the 2 written during the delay: 2 + (10 - 2) * 0.5 = 6. Elapsed leaves
    // the delay out, so it reads 0.5 after 1 s.
    EXPECT_FLOAT_EQ(v, 6.f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, LoopsOfEachType) {
    // Each row gives a time inside a later loop and the final value. Yoyo at 1.25 is a quarter of
    // the way back, so 7.5, and an even loop count ends at 0. Incremental adds the full distance
    // per loop: at 1.5 it is 10 + 5 = 15, and after three loops 30.
    struct Case {
        LoopType type;
        int loops;
        float midTime, midValue, endValue;
    } cases[] = {
        {LoopType::Restart, 3, 1.25f, 2.5f, 10.f},
        {LoopType::Yoyo, 2, 1.25f, 7.5f, 0.f},
        {LoopType::Yoyo, 3, 2.25f, 2.5f, 10.f},
        {LoopType::Incremental, 3, 1.5f, 15.f, 30.f},
    };
    for (const Case& c : cases) {
        // Packs the loop type and count into one number, so a failure message identifies the row.
        SCOPED_TRACE(int(c.type) * 10 + c.loops);
        float v = 0.f;
        int steps = 0;
        Tween t = Float(v, 10.f, 1.f).SetLoops(c.loops, c.type).OnStepComplete([&steps] { ++steps; });
        EXPECT_FLOAT_EQ(t.Duration(), float(c.loops));
        Run(c.midTime);
        EXPECT_NEAR(v, c.midValue, 1e-4f);
        // Runs the rest of the total duration; the final loop must raise its step event too, so
        // steps equals the loop count.
        Run(float(c.loops) - c.midTime);
        EXPECT_NEAR(v, c.endValue, 1e-4f);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopNeverCompletes) {
    float v = 0.f;
    Tween t = Float(v, 10.f, 1.f).SetLoops(-1);
    Run(10.25f);
    EXPECT_NEAR(v, 2.5f, 1e-3f);
    EXPECT_EQ(t.CompletedLoops(), 10);
    EXPECT_TRUE(std::isinf(t.Duration()));
    // An endless tween has no end to jump to, so Complete must leave it playing.
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, SpeedBasedReadsTheDurationAsUnitsPerSecond) {
    float v = 5.f;
    Tween t = Float(v, 15.f, 20.f).SetSpeedBased();
    Run(kFrame);
    // The distance from 5 to 15 is 10, and at 20 units per second that takes 0.5 s.
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
    Run(0.5f - kFrame);
    EXPECT_FLOAT_EQ(v, 15.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAndFromChooseTheEnds) {
    float relative = 5.f, from = 5.f, fromRelative = 5.f, fromValue = 5.f;
    // The four tweens share the same value and end but pick different ends: relative runs 5 to 15,
    // from runs 10 back to 5, fromRelative runs 5 + 10 = 15 back to 5, and fromValue runs 2 to 10.
    Float(relative, 10.f, 1.f).SetRelative();
    Float(from, 10.f, 1.f).From();
    Float(fromRelative, 10.f, 1.f).From(true);
    Float(fromValue, 10.f, 1.f).From(2.f);
    // From jumps to its start at once.
    EXPECT_FLOAT_EQ(from, 10.f);
    EXPECT_FLOAT_EQ(fromRelative, 15.f);
    EXPECT_FLOAT_EQ(fromValue, 2.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(relative, 10.f);
    EXPECT_FLOAT_EQ(from, 7.5f);
    EXPECT_FLOAT_EQ(fromValue, 6.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(relative, 15.f);
    EXPECT_FLOAT_EQ(from, 5.f);
    EXPECT_FLOAT_EQ(fromRelative, 5.f);
    EXPECT_FLOAT_EQ(fromValue, 10.f);
}

TEST_F(TweenTest, FromASingleNumberCoversEveryAxisOrTheAlpha) {
    Vector3 scale{1, 1, 1};
    Color color{0.2f, 0.4f, 0.6f, 1.f};
    Tweens::To([&scale] { return scale; }, [&scale](Vector3 v) { scale = v; }, Vector3{1, 1, 1}, 1.f)
        .From(0.f);
    // For a colour the single number replaces just the alpha, so the other channels start and end
    // at the same values. The linear ease makes alpha exactly 0.5 at half time.
    Tweens::To([&color] { return color; }, [&color](Color c) { color = c; }, Color{0.2f, 0.4f, 0.6f, 1.f},
               1.f)
        .SetEase(Ease::Linear)
        .From(0.f);
    EXPECT_EQ(scale, (Vector3{0, 0, 0}));
    EXPECT_EQ(color, (Color{0.2f, 0.4f, 0.6f, 0.f}));
    Run(0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_FLOAT_EQ(color.g, 0.4f);
}

TEST_F(TweenTest, FromOfTheWrongTypeOrAfterStartIsRefused) {
    LogCapture log;
    float v = 0.f;
    Tween t = Float(v, 10.f, 1.f).From(Vector3{1, 2, 3});
    EXPECT_FLOAT_EQ(v, 0.f);
    Run(0.5f);
    // The tween has started, so both calls are refused. With the wrongly typed From above that
    // makes three errors, and the tween still runs from 0 to 10.
    t.From(8.f).SetRelative();
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 10.f);
}

TEST_F(TweenTest, TimeScaleMultipliesTheDelta) {
    float slow = 0.f, fast = 0.f;
    Float(slow, 10.f, 1.f).SetTimeScale(0.5f);
    Tween quick = Float(fast, 10.f, 1.f).SetTimeScale(4.f);
    Run(0.25f);
    // A quarter second counts as 0.125 s for the slow tween and as a full second for the fast one,
    // which therefore finishes.
    EXPECT_FLOAT_EQ(slow, 1.25f);
    EXPECT_FALSE(quick.IsActive());
    Run(1.75f);
    EXPECT_FLOAT_EQ(slow, 10.f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    Time::SetTimeScale(0.f);
    float scaled = 0.f, unscaled = 0.f;
    int realCalls = 0, gameCalls = 0;
    Float(scaled, 10.f, 1.f);
    Float(unscaled, 10.f, 1.f).SetUpdate(true);
    // Without the last argument a delayed call runs on real time; passing false ties it to game
    // time, so it waits out the pause.
    Tweens::DelayedCall(0.5f, [&realCalls] { ++realCalls; });
    Tweens::DelayedCall(
        0.5f, [&gameCalls] { ++gameCalls; }, false);
    Run(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 5.f);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(gameCalls, 0);
    Time::SetTimeScale(2.f);
    // At scale 2 this is 0.5 s of game time: enough for half of the scaled tween and the whole
    // game-time delay, while the unscaled tween gains just 0.25 s.
    Run(0.25f);
    EXPECT_FLOAT_EQ(scaled, 5.f);
    EXPECT_FLOAT_EQ(unscaled, 7.5f);
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(TweenTest, UpdateTypesFollowTheirFramePhase) {
    Time::SetFixedDeltaTime(0.02f);
    float normal = 0.f, late = 0.f, fixed = 0.f;
    std::string order;
    // The late tween is created first, so the order NL can come only from the frame phases, not
    // from creation order.
    Float(late, 1.f, 1.f).SetUpdate(UpdateType::Late).OnUpdate([&order] { order += "L"; });
    Float(normal, 1.f, 1.f).OnUpdate([&order] { order += "N"; });
    Float(fixed, 1.f, 1.f).SetUpdate(UpdateType::Fixed);
    Engine::Engine::Step(0.1f);
    EXPECT_EQ(order, "NL");
    EXPECT_NEAR(normal, 0.1f, 1e-5f);
    EXPECT_NEAR(late, 0.1f, 1e-5f);
    EXPECT_NEAR(fixed, 0.1f, 1e-5f);  // five physics steps of 0.02
}

TEST_F(TweenTest, GotoJumpsAndKeepsPlayingWhenAsked) {
    float played = 0.f, paused = 0.f;
    Tween a = Float(played, 10.f, 1.f);
    Tween b = Float(paused, 10.f, 1.f);
    // The second argument keeps the tween playing after the jump; without it, as for b, the tween
    // stays paused where it landed.
    a.Goto(0.5f, true);
    b.Goto(0.25f);
    EXPECT_FLOAT_EQ(played, 5.f);
    EXPECT_FLOAT_EQ(paused, 2.5f);
    EXPECT_FALSE(b.IsPlaying());
    Run(0.25f);
    EXPECT_FLOAT_EQ(played, 7.5f);
    EXPECT_FLOAT_EQ(paused, 2.5f);

    int completes = 0;
    a.OnComplete([&completes] { ++completes; });
    a.Goto(5.f);  // past the end: complete, and auto-killed
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(played, 10.f);
    EXPECT_FALSE(a.IsActive());
}

TEST_F(TweenTest, KeptTweenPlaysBackwardsToItsStartAndForwardAgain) {
    float v = 0.f;
    int rewinds = 0, completes = 0;
    Tween t =
        Float(v, 10.f, 1.f).SetAutoKill(false).OnRewind([&rewinds] { ++rewinds; }).OnComplete([&completes] {
            ++completes;
        });
    Run(1.f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Play();  // complete: nothing to play forward
    EXPECT_FALSE(t.IsPlaying());

    // Playing backwards stops at the start, raises the rewind event once on arrival and leaves the
    // tween paused but alive, so PlayForward can run it again and raise a second completion.
    t.PlayBackwards();
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 5.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 0.f);
    EXPECT_EQ(rewinds, 1);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());

    t.PlayForward();
    Run(1.f);
    EXPECT_FLOAT_EQ(v, 10.f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(rewinds, 1);
}

TEST_F(TweenTest, RestartRewindAndPause) {
    float v = 0.f;
    int rewinds = 0, plays = 0;
    Tween t = Float(v, 10.f, 1.f)
                  .SetAutoKill(false)
                  .SetDelay(0.5f)
                  .OnRewind([&rewinds] { ++rewinds; })
                  .OnPlay([&plays] { ++plays; });
    // Half a second of delay, then half of the tween, so the value is 5 and OnPlay has been raised
    // once.
    Run(1.f);
    EXPECT_FLOAT_EQ(v, 5.f);
    t.Pause();
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 5.f);
    t.Play();  // resuming raises OnPlay again
    EXPECT_EQ(plays, 2);

    t.Restart();  // back to the start, delay included
    EXPECT_FLOAT_EQ(v, 0.f);
    EXPECT_EQ(rewinds, 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 0.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 5.f);
    EXPECT_EQ(plays, 3);  // after the delay

    // Skips the delay this time, so 0.25 s gives 2.5 at once. This restart raises the second
    // rewind event, and the Rewind below the third.
    t.Restart(false);
    Run(0.25f);
    EXPECT_FLOAT_EQ(v, 2.5f);

    t.Rewind();
    EXPECT_FLOAT_EQ(v, 0.f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(rewinds, 3);
    t.Rewind();  // already at the start: no second rewind event
    EXPECT_EQ(rewinds, 3);
}

TEST_F(TweenTest, CompleteAndKillWithComplete) {
    float a = 0.f, b = 0.f;
    int completes = 0;
    Tween ta = Float(a, 10.f, 1.f).OnComplete([&completes] { ++completes; });
    Tween tb = Float(b, 10.f, 1.f);
    ta.Complete();
    // Killing with the complete flag moves the value to its end first, so b also reads 10; a plain
    // kill would leave it where it was.
    tb.Kill(true);
    EXPECT_FLOAT_EQ(a, 10.f);
    EXPECT_FLOAT_EQ(b, 10.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
}

TEST_F(TweenTest, ZeroDurationAndZeroDelayFinishOnTheFirstFrame) {
    float v = 0.f;
    int calls = 0;
    Float(v, 3.f, 0.f);
    Tweens::DelayedCall(0.f, [&calls] { ++calls; });
    Run(kFrame);
    EXPECT_FLOAT_EQ(v, 3.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TweenManager::activeCount(), 0);
}

TEST_F(TweenTest, RecycledHandlesReadAsInactive) {
    // A handle may outlive its tween while the pooled object behind it already serves another. The
    // old handle must stay dead and must not act on the new tween.
    float v = 0.f, w = 0.f;
    Tween first = Float(v, 1.f, kFrame);
    Run(2 * kFrame);  // completes, then its object goes back to the pool
    ASSERT_FALSE(first.IsActive());
    int pooled = TweenManager::pooledCount();
    ASSERT_GE(pooled, 1);

    Tween second = Float(w, 10.f, 1.f);  // reuses the pooled object
    EXPECT_EQ(TweenManager::pooledCount(), pooled - 1);
    EXPECT_FALSE(first.IsActive());
    first.Kill();
    first.Complete();
    // If this reached the reused object, w would jump to 9 and the check for 5 below would fail.
    first.Goto(0.9f);
    first.SetLoops(3).OnComplete([] { FAIL() << "a dead handle must not reach the new tween"; });
    EXPECT_TRUE(second.IsActive());
    Run(0.5f);
    EXPECT_FLOAT_EQ(w, 5.f);
    second.Kill();
    second.Kill();  // killing twice is harmless
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    // The integers serve just as addresses: a target is an identity to group tweens by, and its
    // value is not used.
    int x = 0, y = 0;
    float a = 0.f, b = 0.f, c = 0.f;
    int kills = 0;
    Float(a, 10.f, 1.f).SetTarget(&x).OnKill([&kills] { ++kills; });
    Float(b, 10.f, 1.f).SetTarget(&x);
    Tween other = Float(c, 10.f, 1.f).SetTarget(&y);
    EXPECT_TRUE(TweenManager::IsTweening(&x));
    EXPECT_EQ(TweenManager::Complete(&x), 2);
    EXPECT_FLOAT_EQ(a, 10.f);
    EXPECT_FLOAT_EQ(b, 10.f);
    EXPECT_EQ(kills, 1);  // completed, then auto-killed

    Tween kept = Float(a, 0.f, 1.f).SetTarget(&x);
    // Counts one, since the two earlier tweens on this target are already dead. A null target
    // matches nothing, though tweens without a target may exist.
    EXPECT_EQ(TweenManager::Kill(&x), 1);
    EXPECT_EQ(TweenManager::Kill(nullptr), 0);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(TweenManager::IsTweening(&x));
    EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillRestartAndStartTweens) {
    float v = 0.f, w = 0.f;
    Tween next;
    Tween self;
    // The lambda captures the handle by reference because self is assigned only after the callback
    // has been built.
    self = Float(v, 1.f, 0.25f).OnComplete([&] {
        // The tween is already completing here, so the kill must be harmless in the middle of its
        // own callback.
        self.Kill();
        next = Float(w, 1.f, 0.5f);  // may reuse pooled objects; must not be the dying one mid-call
    });
    int restarts = 0;
    float r = 0.f;
    Tween again;
    again = Float(r, 1.f, 0.25f).SetAutoKill(false).OnComplete([&] {
        // Restarts twice and lets the third completion stand: three runs of 0.25 s fit into the
        // one second below.
        if (++restarts < 3) again.Restart();
    });
    Run(1.f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FLOAT_EQ(w, 1.f);
    EXPECT_EQ(restarts, 3);
    EXPECT_FLOAT_EQ(r, 1.f);
}

TEST_F(TweenTest, KillAllRaisesKillButShutdownDropsQuietly) {
    float v = 0.f;
    int kills = 0;
    Float(v, 1.f, 1.f).OnKill([&kills] { ++kills; });
    TweenManager::KillAll();
    EXPECT_EQ(kills, 1);

    Tween t = Float(v, 1.f, 1.f).OnKill([&kills] { ++kills; });
    // Shutdown drops the tween without raising OnKill, so the count stays at 1 from KillAll.
    Engine::Engine::Shutdown();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(TweenManager::activeCount(), 0);
}

TEST_F(TweenTest, ResetFromInsideACallbackLeavesTheManagerUsable) {
    float a = 0.f, b = 0.f, c = 0.f;
    // Clears the manager while it is walking its tweens; the walk must stop there, and tweens
    // created afterwards must run normally.
    Tween first = Float(a, 1.f, 1.f).OnUpdate([] { TweenManager::Reset(); });
    Tween second = Float(b, 1.f, 1.f);
    Run(kFrame);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_FLOAT_EQ(b, 0.f);  // dropped before its turn came
    Float(c, 1.f, 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(c, 1.f);
    EXPECT_EQ(TweenManager::activeCount(), 0);
}

TEST_F(TweenTest, CapturesAreReleasedWhenTheTweenIsRecycled) {
    auto owner = std::make_shared<int>(7);
    std::function<void()> wrapped = [owner] { ++*owner; };
    float v = 0.f;
    Float(v, 1.f, kFrame).OnComplete([owner] { ++*owner; }).OnKill(wrapped);
    wrapped = nullptr;
    // The owner itself, the copy in OnComplete and the copy in OnKill make three, as the local
    // wrapper has just let go of its own.
    EXPECT_EQ(owner.use_count(), 3);
    Run(kFrame);  // completes, is killed and recycled at the end of the pass
    // Both callbacks ran once, 7 + 1 + 1 = 9. Recycling must then clear the stored callbacks, or a
    // pooled tween would keep its captures alive.
    EXPECT_EQ(*owner, 9);
    EXPECT_EQ(owner.use_count(), 1);
}
