/*
 * Checks sequences, which place tweens, intervals and callbacks on one timeline and drive them
 * from a single position. The tests build a timeline, move it by running frames, jumping,
 * reversing or looping, and compare the item values with those worked out from the layout. Nested
 * items keep their own start and complete events, but playing and killing them is up to the
 * sequence. The last tests cover nesting and the edits a sequence must refuse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TweenFixture.h"
#include "engine/core/Log.h"

using namespace Engine;

TEST_F(TweenTest, AppendJoinAndInsertLayOutTheTimeline) {
    float a = 0.f, b = 0.f, c = 0.f, d = 0.f;
    // The layout is a from 0 to 1, b from 0 to 0.5 beside it, c from 1 to 2, and d from 0.25 to
    // 0.75. At 0.5 d is therefore (0.5 - 0.25) / 0.5 = 0.5 through.
    Sequence s = Tweens::NewSequence()
                     .Append(Float(a, 1.f, 1.f))
                     .Join(Float(b, 1.f, 0.5f))
                     .Append(Float(c, 1.f, 1.f))
                     .Insert(0.25f, Float(d, 1.f, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FLOAT_EQ(d, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.f);
    Run(1.f);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(c, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, JoinStartsWithThePreviousIntervalOrCallback) {
    float a = 0.f, b = 0.f;
    // Join takes the start of the item added before it, not the end of the sequence: a begins with
    // the interval at 0, and b with the callback at 1.5, which extends the length to 2.
    Sequence s = Tweens::NewSequence()
                     .AppendInterval(1.f)
                     .Join(Float(a, 1.f, 0.5f))
                     .InsertCallback(1.5f, [] {})
                     .Join(Float(b, 1.f, 0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, 1.f);
    Run(1.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenTest, IntervalsAndCallbacksKeepTheirTimes) {
    std::string log;
    Sequence s;
    // Logs the letter with the sequence time in hundredths, rounded to the nearest. The handle is
    // captured by reference because it is assigned only after the callbacks are built.
    auto mark = [&log, &s](char c) {
        return [&log, &s, c] { log += c + std::to_string(int(s.Elapsed() * 100.f + 0.5f)) + " "; };
    };
    // The prepended second shifts what was added before it: a moves from 0.5 to 1.5 and b from
    // 0.25 to 1.25. The last callback is appended after the shift and lands at the end, 2.
    s = Tweens::NewSequence()
            .AppendInterval(0.5f)
            .AppendCallback(mark('a'))
            .AppendInterval(0.5f)
            .InsertCallback(0.25f, mark('b'))
            .PrependInterval(1.f)
            .AppendCallback(mark('c'));
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    Run(2.f);
    EXPECT_EQ(log, "b125 a150 c200 ");
}

TEST_F(TweenTest, NestedDelayShiftsTheStartAndEndlessLoopsCountOnce) {
    float a = 0.f, b = 0.f;
    Sequence s = Tweens::NewSequence()
                     .Append(Float(a, 1.f, 1.f).SetDelay(0.5f))
                     .Append(Float(b, 1.f, 0.5f).SetLoops(-1));
    // The delay counts towards the length, 0.5 + 1, and the endless tween adds a single 0.5 s
    // loop, so the sequence stays finite.
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    Run(1.f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Run(1.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SpeedBasedItemsKnowTheirLengthWhenAdded) {
    float v = 0.f, w = 0.f;
    Sequence s =
        Tweens::NewSequence().Append(Float(v, 10.f, 20.f).SetSpeedBased()).Append(Float(w, 1.f, 1.f));
    // The distance 10 at 20 units per second takes 0.5 s, plus 1 s for the second tween. That
    // length must be known on append, or w would be placed wrongly.
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Run(0.75f);
    EXPECT_FLOAT_EQ(v, 10.f);
    EXPECT_FLOAT_EQ(w, 0.25f);
}

TEST_F(TweenTest, ChainedTweensOnOneValueReadTheirStartWhenTheyBegin) {
    float v = 0.f;
    Sequence s =
        Tweens::NewSequence().Append(Float(v, 10.f, 1.f)).Append(Float(v, 20.f, 1.f)).SetAutoKill(false);
    Run(1.5f);
    // The second tween starts from the 10 left by the first, so halfway to 20 is 15. Reading its
    // start at creation would give 10 instead.
    EXPECT_FLOAT_EQ(v, 15.f);
    s.Rewind();  // items go back in reverse order, so the first one's start wins
    EXPECT_FLOAT_EQ(v, 0.f);
    s.Goto(1.5f);
    EXPECT_FLOAT_EQ(v, 15.f);
}

TEST_F(TweenTest, SequencePlayedBackwardsFromItsEndRaisesRewindAtItsStart) {
    // The popup pattern: kept, on real time, opened forward, closed backward at another speed.
    Time::SetTimeScale(0.f);
    float alpha = 0.f;
    int shown = 0, closed = 0;
    Sequence s = Tweens::NewSequence()
                     .SetAutoKill(false)
                     .SetUpdate(true)
                     .OnComplete([&shown] { ++shown; })
                     .OnRewind([&closed] { ++closed; });
    s.Join(Float(alpha, 1.f, 0.25f));
    Run(0.25f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(alpha, 1.f);

    // Half speed stretches the 0.25 s timeline to 0.5 s of real time, so closing is halfway after
    // the first quarter second.
    s.SetTimeScale(0.25f / 0.5f);
    s.PlayBackwards();
    Run(0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_EQ(closed, 0);
    Run(0.25f);
    EXPECT_FLOAT_EQ(alpha, 0.f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_TRUE(s.IsActive());
    // Staying at the start must not raise the rewind event again.
    Run(0.25f);
    EXPECT_EQ(closed, 1);
}

TEST_F(TweenTest, RewindingACompletedSequenceRaisesRewindAtOnce) {
    float v = 0.f;
    int rewinds = 0;
    Sequence s = Tweens::NewSequence()
                     .AppendInterval(1.f)
                     .Join(Float(v, 1.f, 1.f))
                     .SetAutoKill(false)
                     .OnRewind([&rewinds] { ++rewinds; });
    s.Complete();
    EXPECT_FLOAT_EQ(v, 1.f);
    // No frame has run since the sequence was created, so the event must come from the Rewind call
    // itself.
    s.Rewind();
    EXPECT_EQ(rewinds, 1);
    EXPECT_FLOAT_EQ(v, 0.f);
}

TEST_F(TweenTest, SpeedFactorStretchesAOneSecondInterval) {
    for (float d : {0.5f, 2.f}) {
        SCOPED_TRACE(d);
        int completes = 0;
        Tween s = Tweens::NewSequence().AppendInterval(1.f).SetTimeScale(1.f / d).OnComplete(
            [&completes] { ++completes; });
        // The scale 1 / d makes one second of timeline last d seconds: 0.5 s at scale 2, 2 s at
        // scale 0.5. One frame short of that it must still be running.
        Run(d - kFrame);
        EXPECT_EQ(completes, 0);
        Run(kFrame);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(s.IsActive());
    }
}

TEST_F(TweenTest, KeptSequenceCanBePlayedAgain) {
    float v = 0.f;
    int completes = 0;
    Sequence s =
        Tweens::NewSequence().Append(Float(v, 1.f, 0.5f)).SetAutoKill(false).OnComplete([&completes] {
            ++completes;
        });
    Run(0.5f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(s.IsComplete());

    s.Restart();
    EXPECT_FLOAT_EQ(v, 0.f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Run(0.25f);
    EXPECT_EQ(completes, 2);

    // Going back to the start and forward again counts as another full pass, so it adds a third
    // completion to the first run and the restart.
    s.PlayBackwards();
    Run(0.5f);
    s.PlayForward();
    Run(0.5f);
    EXPECT_EQ(completes, 3);
    EXPECT_FLOAT_EQ(v, 1.f);
}

TEST_F(TweenTest, GotoOnASequenceDrivesItsItemsAndCanKeepPlaying) {
    float a = 0.f, b = 0.f;
    std::string log;
    Sequence s = Tweens::NewSequence()
                     .Append(Float(a, 1.f, 1.f))
                     .AppendCallback([&log] { log += "cb "; })
                     .Append(Float(b, 1.f, 1.f));
    // The jump lands halfway through b, so a must be carried to its end even though no frame was
    // played inside it.
    s.Goto(1.5f, true);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(log, "");  // a jump does not raise the callbacks it skips
    Run(0.25f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(TweenTest, ItemsAlreadyPassedFollowTheSequenceBackIntoThem) {
    // `a` and `c` end early; `b` runs under both. Moves forward skip what has ended, so each case
    // checks that a jump back into an item, or a restart, brings it back.
    float a = 0.f, b = 0.f, c = 0.f;
    Sequence s = Tweens::NewSequence()
                     .Append(Float(a, 1.f, 0.25f))
                     .Join(Float(b, 1.f, 1.f))
                     .Insert(0.5f, Float(c, 1.f, 0.25f))
                     .SetAutoKill(false);
    struct Case {
        const char* name;
        std::function<void()> move;
        float a, b, c;
    };
    // The rows run in order and each continues from the position the previous one left: 0.75,
    // 0.125, 0.1875, 0.625, the end, 0, 0.125. At 0.625, c is (0.625 - 0.5) / 0.25 = 0.5 through.
    // Reordering rows changes the expected values.
    const Case cases[] = {
        {"played past a and c", [] { Run(0.75f); }, 1.f, 0.75f, 1.f},
        {"jumped back into a", [&s] { s.Goto(0.125f, true); }, 0.5f, 0.125f, 0.f},
        {"a plays on", [] { Run(0.0625f); }, 0.75f, 0.1875f, 0.f},
        {"on into c", [] { Run(0.4375f); }, 1.f, 0.625f, 0.5f},
        {"to the end", [] { Run(0.5f); }, 1.f, 1.f, 1.f},
        {"restarted", [&s] { s.Restart(); }, 0.f, 0.f, 0.f},
        {"a again", [] { Run(0.125f); }, 0.5f, 0.125f, 0.f},
    };
    for (const Case& k : cases) {
        k.move();
        EXPECT_FLOAT_EQ(a, k.a) << k.name;
        EXPECT_FLOAT_EQ(b, k.b) << k.name;
        EXPECT_FLOAT_EQ(c, k.c) << k.name;
    }
}

TEST_F(TweenTest, NestedTweenKillingItsSequenceStopsTheFrameThere) {
    float x = 0.f, y = 0.f;
    int updates = 0;
    Sequence s;
    s = Tweens::NewSequence()
            .Append(Float(x, 1.f, 1.f).OnUpdate([&] {
                ++updates;
                // Reached in frame 32, as 32 / 64 is exactly 0.5. Items update in the order they
                // were added, so y has had just 31 frames.
                if (x >= 0.5f) s.Kill();
            }))
            .Join(Float(y, 1.f, 1.f));
    Run(1.f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(updates, 32);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 31.f / 64.f);  // killed before its turn in the 32nd frame
}

TEST_F(TweenTest, CallbacksFireOncePerPassInEitherDirection) {
    std::string log;
    auto mark = [&log](const char* what) { return [&log, what] { log += what; }; };
    Tweens::NewSequence()
        .InsertCallback(0.f, mark("0"))
        .InsertCallback(0.5f, mark("h"))
        .InsertCallback(1.f, mark("1"))
        .SetLoops(3, LoopType::Yoyo);
    Run(3.f);
    // Forward gives 0h1, back gives h0, forward again gives h1. A callback sitting on a turning
    // point is raised once for the turn, not once for each loop that touches it.
    EXPECT_EQ(log, "0h1h0h1");

    log.clear();
    Sequence back = Tweens::NewSequence()
                        .InsertCallback(0.f, mark("0"))
                        .InsertCallback(0.5f, mark("h"))
                        .InsertCallback(1.f, mark("1"))
                        .SetAutoKill(false);
    Run(1.f);
    back.PlayBackwards();
    Run(1.f);
    back.PlayForward();
    Run(1.f);
    EXPECT_EQ(log, "0h1h0h1");
}

TEST_F(TweenTest, RestartLoopsPutLaterItemsBackToTheirStart) {
    float a = 0.f, b = 0.f;
    int fired = 0;
    Tweens::NewSequence()
        .Append(Float(a, 1.f, 1.f))
        .Append(Float(b, 1.f, 1.f))
        .AppendCallback([&fired] { ++fired; })
        .SetLoops(2);
    // This is 0.5 s into the second loop: a is halfway again, b has been put back to 0, and the
    // callback has fired just for the first loop.
    Run(2.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.f);
    EXPECT_EQ(fired, 1);
    Run(1.5f);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_EQ(fired, 2);
}

TEST_F(TweenTest, NestedTweensRaiseTheirOwnEventsAndFollowTheirSequence) {
    float v = 0.f;
    std::string log;
    Tween nested = Float(v, 1.f, 0.5f)
                       .OnStart([&log] { log += "start "; })
                       .OnComplete([&log] { log += "complete "; })
                       .OnKill([&log] { log += "kill "; });
    Tweens::NewSequence().AppendInterval(0.5f).Append(nested).OnKill([&log] { log += "seq-kill "; });
    // Neither this call nor the Pause below may have an effect, or the tween would miss its slot
    // at 0.5 s.
    nested.Kill();  // the sequence owns it now
    nested.Pause();
    EXPECT_TRUE(nested.IsActive());
    Run(0.25f);
    EXPECT_EQ(log, "");
    Run(0.5f);
    EXPECT_EQ(log, "start ");
    Run(0.25f);
    // The nested tween dies with its sequence without raising its own OnKill; just the sequence's
    // is heard.
    EXPECT_EQ(log, "start complete seq-kill ");
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(TweenTest, NestedSequencesPlayInsideTheirParent) {
    float a = 0.f, b = 0.f;
    Sequence inner = Tweens::NewSequence().Append(Float(a, 1.f, 0.5f)).Append(Float(b, 1.f, 0.5f));
    Sequence outer = Tweens::NewSequence().AppendInterval(0.5f).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // The outer time 1.25 is 0.75 inside the inner sequence, so a is finished and b is halfway.
    Run(1.25f);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    outer.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, ASequenceOfOnlyCallbacksAtZeroCompletesOnItsFirstFrame) {
    int calls = 0, completes = 0;
    Tweens::NewSequence().InsertCallback(0.f, [&calls] { ++calls; }).OnComplete([&completes] {
        ++completes;
    });
    // The length is zero, so the first frame must raise both callbacks; the extra frames show that
    // neither repeats.
    Run(3 * kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, BadSequenceEditsAreRefusedAndLogged) {
    LogCapture log;
    float v = 0.f;
    Sequence s = Tweens::NewSequence().AppendInterval(1.f);
    s.Append(Tween());  // dead tween
    s.Append(s);        // itself
    Tween other = Float(v, 1.f, 1.f);
    // Puts the tween into another sequence, which makes the append after it invalid.
    Tweens::NewSequence().Append(other);
    s.Append(other);  // already nested
    // One frame starts the sequence, and from then on its timeline is closed to edits.
    Run(kFrame);
    s.AppendInterval(1.f);  // started
    // One error for each refused edit: dead, itself, already nested, already started. The length
    // stays at the single interval.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
}
