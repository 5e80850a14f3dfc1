/*
 * Drives SkeletonTracks directly, without a game object or frames, by calling Update with fixed
 * steps. SetAnimation starts a clip on a track at once, AddAnimation queues one behind it, and
 * both return a TrackEntry handle for reading and changing that playback. Update moves time on,
 * fires completion callbacks and hands over to queued clips, while Apply writes the combined
 * result into a RigPose. Handles may outlast the playback they refer to, and several tests check
 * that they then read as empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/skeleton/RigDescription.h"
#include "engine/skeleton/SkeletonTracks.h"

using namespace Engine;

namespace {

// Tracks over a rig whose clips have round lengths.
class SkeletonTracksTest : public ::testing::Test {
protected:
    // Built by a lambda that runs on the spot. It has to stay above `tracks`, because members are
    // initialised in order of declaration and the tracks are made from this rig.
    RigDescription rig = [] {
        RigDescription r = RigDescription::Default();
        r.name = "tester";
        r.clips = {{"idle", RigMotion::Idle, 1.f},
                   {"move", RigMotion::Move, 0.5f},
                   {"attack", RigMotion::Attack, 0.75f},
                   {"hit", RigMotion::Hit, 0.25f}};
        return r;
    }();
    SkeletonTracks tracks{rig};

    // Steps of a power-of-two length, so track times add up exactly.
    void Run(float seconds, float dt = 1.f / 64.f) {
        // Steps while t is below `seconds`, so 0.75 s is exactly 48 updates and a clip of that
        // length ends on the last one.
        for (float t = 0.f; t < seconds; t += dt) tracks.Update(dt);
    }
    // The callback keeps a reference to the counter, so the counter must live for as long as an
    // update can still complete the entry.
    static void Count(TrackEntry entry, int& completions) {
        entry.SetOnComplete([&completions](TrackEntry) { ++completions; });
    }
};

TEST_F(SkeletonTracksTest, LoopsCompleteEveryPassAndOneShotsOnceThenHold) {
    struct Case {
        const char* clip;
        bool loop;
        float seconds;
        int completions;
    };
    // Idle lasts 1 s, so 2.5 s holds two full passes. Move lasts 0.5 s and ends its second pass
    // exactly at 1 s, which must count. Attack lasts 0.75 s: it completes once in 2 s and not at
    // all in 0.5 s.
    for (Case c : {Case{"idle", true, 2.5f, 2}, Case{"move", true, 1.f, 2}, Case{"attack", false, 2.f, 1},
                   Case{"attack", false, 0.5f, 0}}) {
        SCOPED_TRACE(testing::Message() << c.clip << (c.loop ? " looping " : " once ") << c.seconds << " s");
        int completions = 0;
        TrackEntry entry = tracks.SetAnimation(0, c.clip, c.loop);
        Count(entry, completions);
        Run(c.seconds);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(tracks.currentAnimationName(0), c.clip) << "a finished one-shot stays current";
        // A loop never reads as complete, however many passes it has finished.
        EXPECT_EQ(entry.isComplete(), !c.loop && c.completions > 0);
        // Track time keeps growing past the clip's end: the finished attack reads 2 s and not 0.75
        // s.
        EXPECT_FLOAT_EQ(entry.trackTime(), c.seconds);
    }
}

TEST_F(SkeletonTracksTest, ACompletionCallbackMayReplaceItsOwnEntry) {
    TrackEntry attack = tracks.SetAnimation(0, "attack", false);
    // The callback runs inside Update and replaces the entry being updated, so Update must not
    // rely on that entry once the callback returns.
    attack.SetOnComplete([this](TrackEntry) { tracks.SetAnimation(0, "idle", true); });
    Run(1.f);
    EXPECT_EQ(tracks.currentAnimationName(0), "idle");
    EXPECT_FALSE(attack.valid()) << "the replaced entry's handle reads as empty";
    attack.SetTimeScale(3.f);  // a stale handle is harmless
    // The factor of 3 went to the stale handle and must not reach the idle clip that took its
    // place.
    EXPECT_FLOAT_EQ(tracks.GetCurrent(0).timeScale(), 1.f);
}

TEST_F(SkeletonTracksTest, TrackOneOverlaysWithoutChangingTrackZero) {
    tracks.SetAnimation(0, "move", true);
    int hits = 0;
    Count(tracks.SetAnimation(1, "hit", false), hits);
    // Halfway through the 0.25 s hit and a quarter into the walk, so both should show in the pose.
    Run(0.125f);
    EXPECT_EQ(tracks.currentAnimationName(0), "move");
    EXPECT_EQ(tracks.currentAnimationName(1), "hit");
    RigPose pose;
    tracks.Apply(pose);
    EXPECT_GT(pose.flash, 0.f) << "the hit shows";
    EXPECT_NE(pose.frontLeg, 0.f) << "over the walk";

    // The hit is now at 0.375 s and has completed once. It still holds the track, so it has to be
    // cleared by hand.
    Run(0.25f);
    EXPECT_EQ(hits, 1);
    tracks.ClearTrack(1);
    EXPECT_EQ(tracks.currentAnimationName(1), "");
    EXPECT_FALSE(tracks.GetCurrent(1).valid());
    EXPECT_EQ(tracks.currentAnimationName(0), "move");
    RigPose after;
    tracks.Apply(after);
    EXPECT_EQ(after.flash, 0.f);
}

TEST_F(SkeletonTracksTest, EntryAndGlobalTimeScalesMultiply) {
    struct Case {
        float entry, global, secondsToFinish;
    };
    // Seconds to finish are 0.75 divided by the product of the scales: 0.75 / (2 x 1) = 0.375 and
    // 0.75 / (1 x 0.5) = 1.5.
    for (Case c :
         {Case{2.f, 1.f, 0.375f}, Case{1.f, 0.5f, 1.5f}, Case{2.f, 0.5f, 0.75f}, Case{1.f, 1.f, 0.75f}}) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " global " << c.global);
        tracks.SetTimeScale(c.global);
        TrackEntry attack = tracks.SetAnimation(0, "attack", false);
        attack.SetTimeScale(c.entry);
        // Stops one step short of the end, so the single step after it must be the one that
        // completes the clip.
        Run(c.secondsToFinish - 1.f / 64.f);
        EXPECT_FALSE(attack.isComplete());
        Run(1.f / 64.f);
        EXPECT_TRUE(attack.isComplete());
    }
}

TEST_F(SkeletonTracksTest, TimeScaleZeroFreezesATrack) {
    TrackEntry idle = tracks.SetAnimation(0, "idle", true);
    Run(0.25f);
    idle.SetTimeScale(0.f);
    Run(1.f);
    EXPECT_FLOAT_EQ(idle.trackTime(), 0.25f);
    // Now the global scale is 0 and the entry's is back at 1. Either zero alone must hold the time
    // at 0.25.
    tracks.SetTimeScale(0.f);
    idle.SetTimeScale(1.f);
    Run(1.f);
    EXPECT_FLOAT_EQ(idle.trackTime(), 0.25f);
}

TEST_F(SkeletonTracksTest, QueuedAnimationsTakeOverAtTheEndOrAfterTheirDelay) {
    tracks.SetAnimation(0, "attack", false);
    TrackEntry idle = tracks.AddAnimation(0, "idle", true);
    Run(0.5f);
    EXPECT_EQ(tracks.currentAnimationName(0), "attack");
    // Reaches 0.75 s, the end of the attack, and the queued idle takes over in that same update.
    Run(0.25f);
    EXPECT_EQ(tracks.currentAnimationName(0), "idle");
    EXPECT_TRUE(idle.valid());

    // A loop hands over at the end of the pass it is in; a positive delay counts from its start.
    Run(0.25f);
    tracks.AddAnimation(0, "move", true);
    // Idle was 0.25 s in when move was queued, so it is now at 0.75 s and its 1 s pass is not
    // over.
    Run(0.5f);
    EXPECT_EQ(tracks.currentAnimationName(0), "idle");
    Run(0.25f);
    EXPECT_EQ(tracks.currentAnimationName(0), "move");
    // The delay is half of move's 0.5 s pass, so attack cuts in partway instead of waiting for the
    // pass to end.
    tracks.AddAnimation(0, "attack", false, 0.25f);
    Run(0.25f);
    EXPECT_EQ(tracks.currentAnimationName(0), "attack");
}

TEST_F(SkeletonTracksTest, AddOnAnEmptyTrackPlaysAtOnceAndClearDropsTheQueue) {
    tracks.AddAnimation(2, "idle", true);
    EXPECT_EQ(tracks.currentAnimationName(2), "idle");
    TrackEntry queued = tracks.AddAnimation(2, "move", true);
    // Clearing drops the playing idle and the queued move together, so nothing may start during
    // the 2 s that follow.
    tracks.ClearTracks();
    EXPECT_FALSE(queued.valid());
    Run(2.f);
    EXPECT_EQ(tracks.currentAnimationName(2), "");
}

TEST_F(SkeletonTracksTest, UnknownClipsAndTracksAreLoggedAndChangeNothing) {
    LogCapture log;
    tracks.SetAnimation(0, "idle", true);
    EXPECT_FALSE(tracks.SetAnimation(0, "jump", false).valid());
    EXPECT_FALSE(tracks.AddAnimation(0, "fly", true).valid());
    // Valid indices are 0 to kMaxTracks - 1, so kMaxTracks itself is the first one past the end.
    EXPECT_FALSE(tracks.SetAnimation(SkeletonTracks::kMaxTracks, "idle", true).valid());
    EXPECT_FALSE(tracks.SetAnimation(-1, "idle", true).valid());
    EXPECT_EQ(tracks.currentAnimationName(0), "idle");
    EXPECT_TRUE(log.Contains("Skeleton tester: no animation \"jump\" (track 0)"));
    EXPECT_TRUE(log.Contains("no animation \"fly\""));
    EXPECT_TRUE(log.Contains("Skeleton tester: track 4 is outside 0..3"));
    // One error for each of the four refused calls; the valid idle call adds none.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_FALSE(tracks.GetCurrent(9).valid()) << "reading a track out of range is a quiet miss";
}

TEST_F(SkeletonTracksTest, HandlesOutliveTheirTracksSafely) {
    TrackEntry entry;
    {
        // Lives in an inner scope, so the tracks are destroyed while `entry` still exists outside
        // it.
        SkeletonTracks local{rig};
        entry = local.SetAnimation(0, "idle", true);
        EXPECT_TRUE(entry.valid());
        EXPECT_EQ(entry.animationName(), "idle");
        EXPECT_FLOAT_EQ(entry.animationLength(), 1.f);
        EXPECT_EQ(entry.trackIndex(), 0);
    }
    EXPECT_FALSE(entry.valid());
    EXPECT_EQ(entry.animationName(), "");
    // Setting a value through an empty handle must do nothing, so callers need not check valid()
    // first.
    entry.SetTimeScale(2.f);
}

TEST_F(SkeletonTracksTest, RecycledEntriesKeepOldHandlesEmpty) {
    TrackEntry first = tracks.SetAnimation(0, "idle", true);
    tracks.ClearTrack(0);
    TrackEntry second = tracks.SetAnimation(0, "move", true);  // reuses the freed slot
    EXPECT_FALSE(first.valid());
    // Both handles refer to the same slot, so the slot alone cannot tell them apart; they must
    // still compare unequal.
    EXPECT_FALSE(first == second);
    EXPECT_EQ(second, tracks.GetCurrent(0));
}

}  // namespace
