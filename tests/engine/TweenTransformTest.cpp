/*
 * Checks that tweens on a Transform reach the right position, rotation and scale at chosen moments
 * and end as they should. The fixture tests start a tween on one shared object, advance time with
 * Run, then read the transform back, so each expected value depends on the total time run since
 * that tween began. Linear easing makes a halfway value plain interpolation that can be worked out
 * by hand. One test builds a BezierPath directly and needs no tween or transform.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/motion/BezierPath.h"

using namespace Engine;

namespace {

// Compares axis by axis, so a failure names the component that is off; eps bounds each axis, not
// the distance between the points.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TweenTransformTest : public TweenTest {
protected:
    // Bound when the fixture is constructed, which is before SetUp runs, and new for each test.
    // After a test destroys the object, this reference must not be read again.
    Transform& tf = *GameObject::Create("Tweened")->transform();
};

}  // namespace

TEST_F(TweenTransformTest, MovesTargetTheTransform) {
    tf.SetPosition({1, 2, 3});
    Tween move = TransformTweens::Move(tf, {5, 6, 7}, 1.f).SetEase(Ease::Linear);
    Run(0.5f);
    // Halfway along a linear move, each axis has covered half of its 4 units: x goes 1 + 4 * 0.5 =
    // 3.
    ExpectNear(tf.position(), {3, 4, 5});
    EXPECT_TRUE(TweenManager::IsTweening(&tf));
    // Killing by target returns how many tweens were ended, and the handle held by the test goes
    // inactive with them.
    EXPECT_EQ(TweenManager::Kill(&tf), 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTransformTest, SingleAxisMovesLeaveTheOtherAxesFree) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    tf.SetParent(parent->transform(), false);
    TransformTweens::LocalMoveX(tf, 4.f, 1.f).SetEase(Ease::Linear);
    TransformTweens::LocalMoveY(tf, 2.f, 1.f).SetEase(Ease::Linear);
    Run(1.f);
    // Both moves ran at once on one transform. If either wrote the whole position instead of its
    // own axis, it would undo the other's progress.
    ExpectNear(tf.localPosition(), {4, 2, 0});
    TransformTweens::MoveX(tf, 0.f, 0.5f, true);
    Run(0.5f);
    // The target is in world space under a parent at x = 10, so the local x has to end at -10,
    // while y keeps the 2 from the earlier move.
    ExpectNear(tf.position(), {0, 2, 0});
}

TEST_F(TweenTransformTest, RotateModes) {
    // Fast takes the short way round: 350 to 10 is a 20 degree turn whose middle is 0, and 0 to
    // -360 is no turn at all. FastBeyond360 interpolates the numbers as given, so 350 to 10 passes
    // 180, and 0 to -360 is at -180 halfway, read back as 180.
    struct Case {
        RotateMode mode;
        float startZ, endZ, halfZ;  // halfZ as read back, in [0, 360)
    } cases[] = {
        {RotateMode::FastBeyond360, 0.f, -360.f, 180.f},
        {RotateMode::Fast, 0.f, -360.f, 0.f},
        {RotateMode::Fast, 350.f, 10.f, 0.f},
        {RotateMode::Fast, 10.f, 350.f, 0.f},
        {RotateMode::FastBeyond360, 350.f, 10.f, 180.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endZ);
        tf.SetLocalEulerAngles({0, 0, c.startZ});
        TransformTweens::LocalRotate(tf, {0, 0, c.endZ}, 1.f, c.mode).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(tf.localEulerAngles().z, c.halfZ, 1e-2f);
        Run(0.5f);
        // The small shift is added before wrapping, so an angle a hair below the target still
        // lands near 0 instead of near 360. For the -360 case, a reading of 0 gives 360.001, which
        // wraps to 0.001.
        EXPECT_NEAR(Mathf::Repeat360(tf.localEulerAngles().z - c.endZ + 0.001f), 0.001f, 1e-2f);
    }
}

TEST_F(TweenTransformTest, EndlessSpinJumpedToARandomTimeKeepsTurning) {
    Tween spin = TransformTweens::LocalRotate(tf, {0, 0, -360}, 2.f, RotateMode::FastBeyond360)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1);
    // Half a second into a 2 second loop is a quarter of -360, so -90, read back as 270. The tween
    // goes on playing from there, as the later runs rely on.
    spin.Goto(0.5f, true);
    EXPECT_NEAR(tf.localEulerAngles().z, 270.f, 1e-2f);
    // Exactly one loop length, so the angle must come back to where the jump left it.
    Run(2.f);
    EXPECT_NEAR(tf.localEulerAngles().z, 270.f, 1e-2f);
    Run(0.5f);
    EXPECT_NEAR(tf.localEulerAngles().z, 180.f, 1e-2f);
}

TEST_F(TweenTransformTest, ScaleAndRotateInWorldSpace) {
    TransformTweens::Scale(tf, 2.f, 1.f).SetEase(Ease::Linear);
    TransformTweens::Rotate(tf, {0, 0, 90}, 1.f).SetEase(Ease::Linear);
    Run(0.5f);
    // The single scale number applies to all three axes, each going from 1 to 2 and so passing
    // 1.5.
    ExpectNear(tf.localScale(), {1.5f, 1.5f, 1.5f});
    EXPECT_NEAR(tf.eulerAngles().z, 45.f, 1e-2f);
}

TEST_F(TweenTransformTest, DestroyedTransformKillsItsTweensInsteadOfTouchingIt) {
    int kills = 0;
    Tween move = TransformTweens::Move(tf, {5, 0, 0}, 1.f).OnKill([&kills] { ++kills; });
    float other = 0.f;
    // Created without a parent, so destroying the first object does not take this one along; each
    // loss is tested on its own.
    auto* child = GameObject::Create("Child");
    Sequence s = Tweens::NewSequence()
                     .Append(TransformTweens::Scale(*child->transform(), 3.f, 0.5f))
                     .Append(Float(other, 1.f, 0.5f));
    // Stops while both the move and the sequence's scale step are still running, so the targets
    // vanish in mid-tween.
    Run(0.25f);
    GameObject::DestroyImmediate(tf.gameObject());
    GameObject::DestroyImmediate(child);
    Run(kFrame);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(kills, 1);
    move.Complete();  // a dead handle: nothing to touch
    Run(1.f);
    EXPECT_FLOAT_EQ(other, 1.f);  // the sequence carries on around its dead item
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTransformTest, BezierPathPassesThroughItsPoints) {
    // The waypoints name no starting point; the path begins wherever the transform stands. Each
    // triple is a segment's end followed by its two control points.
    tf.SetPosition({0, 0, 0});
    // Two segments: (0,0) -> (4,0) bulging up, then (4,0) -> (4,4) bulging right.
    const std::vector<Vector3> waypoints = {{4, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 4, 0}, {6, 0, 0}, {6, 4, 0}};
    // Starts far above any real distance, so the first update replaces it and later ones keep the
    // smallest.
    float closestToJoint = 1e9f;
    Tween path = TransformTweens::Path(tf, waypoints, 1.f, 10).SetEase(Ease::Linear).OnUpdate([&] {
        closestToJoint = std::min(closestToJoint, Vector3::Distance(tf.position(), {4, 0, 0}));
    });
    Run(kFrame);
    EXPECT_LT(Vector3::Distance(tf.position(), {0, 0, 0}), 0.5f);
    Run(1.f);
    ExpectNear(tf.position(), {4, 4, 0});
    // Updates come in steps, so a sample falls near the joint rather than exactly on it; 0.2
    // leaves room for that.
    EXPECT_LT(closestToJoint, 0.2f);
    EXPECT_FALSE(path.IsActive());
}

TEST(TweenBezierPath, WalksAtAnEvenSpeed) {
    BezierPath path;
    // Controls bunched near the start: the raw parameter would crawl there, arc length does not.
    const Vector3 waypoints[] = {{10, 0, 0}, {0.1f, 0, 0}, {0.2f, 0, 0}};
    ASSERT_TRUE(path.Build({0, 0, 0}, waypoints, 20));
    EXPECT_NEAR(path.length(), 10.f, 1e-3f);
    ExpectNear(path.PointAt(0.f), {0, 0, 0});
    ExpectNear(path.PointAt(1.f), {10, 0, 0});
    // The raw curve parameter 0.5 would give x = 0.375 * 0.1 + 0.375 * 0.2 + 0.125 * 10, about
    // 1.36. Measured by arc length, half the way along this straight line is 5.
    EXPECT_NEAR(path.PointAt(0.5f).x, 5.f, 0.1f);
    ExpectNear(path.DirectionAt(0.5f), {1, 0, 0});
    // Two waypoints do not make a full triple, so Build reports failure.
    EXPECT_FALSE(path.Build({0, 0, 0}, std::span<const Vector3>(waypoints, 2), 20));
}

TEST_F(TweenTransformTest, OrientedPathTurnsAlongItsDirection) {
    const Vector3 up[] = {{0, 4, 0}, {0, 1, 0}, {0, 3, 0}};
    TransformTweens::LocalPath(tf, up, 1.f, 10, PathOrientation::ToPath2D);
    Run(0.5f);
    EXPECT_NEAR(tf.localEulerAngles().z, 90.f, 1e-2f);
    Run(0.5f);
    const Vector3 relativeLeft[] = {{-4, 0, 0}, {-1, 0, 0}, {-3, 0, 0}};
    // Taken after the first path has ended, as the relative path is measured from here.
    Vector3 before = tf.localPosition();
    // Relative waypoints are offsets from the start: from (0, 4, 0) the path ends at (-4, 4, 0),
    // heading left at 180 degrees.
    TransformTweens::LocalPath(tf, relativeLeft, 1.f, 10, PathOrientation::ToPath2D).SetRelative();
    Run(1.f);
    EXPECT_NEAR(tf.localEulerAngles().z, 180.f, 1e-2f);
    ExpectNear(tf.localPosition(), before + Vector3{-4, 0, 0});
    ExpectNear(before, {0, 4, 0});
}

TEST_F(TweenTransformTest, PathWaypointsNotInTriplesAreRefused) {
    // Must exist before the calls below, so that it is there to count the error logged by each
    // refusal, the empty list included.
    LogCapture log;
    const Vector3 two[] = {{1, 0, 0}, {2, 0, 0}};
    EXPECT_FALSE(TransformTweens::Path(tf, two, 1.f).IsActive());
    EXPECT_FALSE(TransformTweens::Path(tf, {}, 1.f).IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(TweenTransformTest, ShakeAndPunchSettleBackOnTheStart) {
    struct Case {
        const char* name;
        Tween (*start)(Transform&);
        Vector3 (*read)(const Transform&);
        float reach;  // how far the swings may go
    } cases[] = {
        {"shake", [](Transform& t) { return TransformTweens::ShakePosition(t, 0.5f, 2.f, 20); },
         [](const Transform& t) { return t.localPosition(); }, 2.f},
        {"shake rotation", [](Transform& t) { return TransformTweens::ShakeRotation(t, 0.5f, 30.f); },
         [](const Transform& t) {
             Vector3 e = t.localEulerAngles();
             // Angles read back in [0, 360) are made signed, so a swing to 350 counts as 10
             // degrees and not as 350.
             return Vector3{0, 0, e.z > 180.f ? e.z - 360.f : e.z};
         },
         30.f},
        {"punch",
         [](Transform& t) {
             return TransformTweens::PunchPosition(t, {0, 1, 0}, 0.5f, 10, 0.5f);
         },
         [](const Transform& t) { return t.localPosition(); }, 1.f},
        {"punch scale",
         [](Transform& t) {
             return TransformTweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.5f);
         },
         [](const Transform& t) {
             // Scale rests at 1, so the swing is the offset from it; the punch (0.5, 0.5, 0) has
             // length 0.707, hence the reach of 0.71.
             return t.localScale() - Vector3{1, 1, 1};
         },
         0.71f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tf.SetLocalPosition({});
        float farthest = 0.f;
        c.start(tf).OnUpdate([&] { farthest = std::max(farthest, c.read(tf).magnitude()); });
        Run(0.5f);
        ExpectNear(c.read(tf), {0, 0, 0}, 1e-3f);
        // The lower bound keeps a tween that never moved from passing on the return to the start
        // alone.
        EXPECT_GT(farthest, 0.1f * c.reach);
        EXPECT_LE(farthest, c.reach + 1e-3f);
    }
}

TEST_F(TweenTransformTest, ShakesReplayUnderTheSameSeed) {
    // Each recording runs its shake to the end, so the second starts from the same place with no
    // earlier shake still writing the position.
    auto record = [this] {
        std::vector<Vector3> positions;
        tf.SetLocalPosition({});
        TransformTweens::ShakePosition(tf, 0.25f, 1.f).OnUpdate([&] {
            positions.push_back(tf.localPosition());
        });
        Run(0.25f);
        return positions;
    };
    Random::InitState(42);
    auto first = record();
    Random::InitState(42);
    // Equality is exact: the same number of updates and the same position at each one.
    EXPECT_EQ(record(), first);
}

TEST_F(TweenTransformTest, CompletingARunningShakeReturnsAtOnce) {
    // A start away from the origin tells a return to the start apart from a reset to zero.
    tf.SetLocalPosition({1, 1, 0});
    Tween shake = TransformTweens::ShakePosition(tf, 1.f, 3.f);
    Run(0.25f);
    shake.Complete();
    ExpectNear(tf.localPosition(), {1, 1, 0});
    EXPECT_FALSE(shake.IsActive());
}
