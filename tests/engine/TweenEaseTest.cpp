/*
 * Checks the easing functions and animation curves on their own, then once through a running
 * tween. The easing tests pin end points, known middle values, the effect of the overshoot and
 * decay arguments, and the conversion between names and eases. The curve tests cover key order,
 * tangents and reads outside the key range. The last test uses the TweenTest fixture because it
 * has to step frames; the others call the evaluators directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/ease/AnimationCurve.h"
#include "engine/tween/ease/Easing.h"

using namespace Engine;

namespace {

// Written out by hand: an ease missing from this list is skipped by the end point test and by the
// name round trip.
constexpr Ease kAllEases[] = {
    Ease::Unset,      Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,
    Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,
    Ease::OutExpo,    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,
    Ease::OutBounce,  Ease::InOutBounce,  Ease::Flash,   Ease::InFlash,  Ease::OutFlash,   Ease::InOutFlash,
};

bool IsFlash(Ease e) {
    return e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash;
}

}  // namespace

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(std::string(Easing::Name(e)));
        EXPECT_NEAR(Easing::Evaluate(e, 0.f), 0.f, 1e-5f);
        // Flash eases end at 1 only after an odd number of flashes (the overshoot argument).
        float flashes = IsFlash(e) ? 3.f : Easing::kDefaultOvershoot;
        EXPECT_NEAR(Easing::Evaluate(e, 1.f, flashes), 1.f, 1e-5f);
    }
}

TEST(TweenEase, FlashWithAnEvenCountEndsWhereItStarted) {
    for (Ease e : {Ease::Flash, Ease::InFlash, Ease::OutFlash, Ease::InOutFlash}) {
        // Two flashes are one swing up and one back down, so the value is 1 halfway and 0 at the
        // end; an odd count finishes on the way up.
        EXPECT_NEAR(Easing::Evaluate(e, 1.f, 2.f), 0.f, 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(e, 0.5f, 2.f), 1.f, 1e-6f);  // the peak of the first flash
    }
    // Decay pulls the swings toward the final value.
    EXPECT_LT(Easing::Evaluate(Ease::Flash, 0.75f, 2.f, 1.f), Easing::Evaluate(Ease::Flash, 0.75f, 2.f, 0.f));
}

TEST(TweenEase, KnownMidValues) {
    // The values follow from the usual formulas. InOutQuint at 0.75 is 1 - 0.5 * 0.5^5 = 0.984375,
    // and InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. InBack and OutBack mirror each other, so one
    // dips 0.0876975 below 0 and the other rises as far above 1.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::Unset, 0.5f, 0.75f},  // the default is OutQuad
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutQuint, 0.75f, 0.984375f},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(TweenEase, OvershootShapesBackAndElastic) {
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.f), 0.125f, 1e-6f);  // no overshoot: a cubic
    float peak = 0.f;
    // With overshoot 3 the usual back curve tops out at 1.25 when t is 0.5, which the sample at i
    // = 50 hits.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutBack, i / 100.f, 3.f));
    EXPECT_GT(peak, 1.2f);
    float wide = 0.f, narrow = 0.f;
    for (int i = 0; i <= 100; ++i) {
        // For elastic eases the same argument sets how far the swing goes past the end, so 2 must
        // peak higher than 1.
        wide = std::max(wide, Easing::Evaluate(Ease::OutElastic, i / 100.f, 2.f));
        narrow = std::max(narrow, Easing::Evaluate(Ease::OutElastic, i / 100.f, 1.f));
    }
    EXPECT_GT(wide, narrow);
}

TEST(TweenEase, ParsesNamesIgnoringCase) {
    struct Case {
        const char* name;
        Ease ease;
    } cases[] = {{"OutBack", Ease::OutBack}, {"outback", Ease::OutBack},       {"INOUTSINE", Ease::InOutSine},
                 {"Linear", Ease::Linear},   {"InOutFlash", Ease::InOutFlash}, {"Unset", Ease::Unset}};
    for (const Case& c : cases) {
        Ease parsed = Ease::Unset;
        EXPECT_TRUE(Easing::TryParse(c.name, parsed)) << c.name;
        EXPECT_EQ(parsed, c.ease) << c.name;
    }
    for (Ease e : kAllEases) {
        Ease parsed = Ease::Unset;
        // Name and TryParse must stay inverses of each other, so a new ease needs a name that both
        // agree on.
        ASSERT_TRUE(Easing::TryParse(Easing::Name(e), parsed));
        EXPECT_EQ(parsed, e);
    }
}

TEST(TweenEase, UnknownNameLogsAndFallsBack) {
    // Starts from a value other than Unset, so a failed parse that overwrote its output with the
    // default would show.
    Ease parsed = Ease::OutBack;
    EXPECT_FALSE(Easing::TryParse("Wobble", parsed));
    EXPECT_FALSE(Easing::TryParse("", parsed));
    EXPECT_EQ(parsed, Ease::OutBack);

    LogCapture log;
    EXPECT_EQ(Easing::Parse("OutBackk", Ease::Linear), Ease::Linear);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("OutBackk"));
}

TEST(TweenAnimationCurve, InterpolatesBetweenKeysAndHoldsOutside) {
    AnimationCurve line = AnimationCurve::Linear(0.f, 0.f, 2.f, 4.f);
    // The slope is 4 / 2 = 2, so time 0.5 gives 1. Before the first key and after the last, the
    // value of the nearest key holds.
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.f), 0.f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.f), 4.f);

    AnimationCurve s = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    EXPECT_NEAR(s.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(s.Evaluate(0.1f), 0.1f);  // flat start
    EXPECT_GT(s.Evaluate(0.9f), 0.9f);  // flat end

    AnimationCurve empty;
    EXPECT_FLOAT_EQ(empty.Evaluate(0.3f), 0.f);
}

TEST(TweenAnimationCurve, SmoothTangentsPassThroughEveryKey) {
    AnimationCurve curve;
    curve.AddKey(1.f, 2.f);
    curve.AddKey(0.f, 0.f);  // keys stay in time order
    curve.AddKey(2.f, 0.f);
    curve.SetSmoothTangents();
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 0.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 2.f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.f), 0.f);
    // The slopes on both sides of the middle key are +2 and -2, which average to 0. That also
    // makes the curve symmetric about time 1, hence the equal values at 0.5 and 1.5.
    EXPECT_FLOAT_EQ(curve.keys()[1].outTangent, 0.f);  // neighbours level: a smooth crest
    EXPECT_LT(curve.Evaluate(0.9f), 2.f);
    EXPECT_LT(curve.Evaluate(1.1f), 2.f);
    EXPECT_NEAR(curve.Evaluate(0.5f), curve.Evaluate(1.5f), 1e-6f);
}

TEST(TweenAnimationCurve, InfiniteTangentHoldsTheLeftKey) {
    // The infinite tangents sit on the two sides that face each other, which turns the segment
    // into a step: 1 up to the second key, 5 from its exact time.
    AnimationCurve step{{0.f, 1.f, 0.f, INFINITY}, {1.f, 5.f, INFINITY, 0.f}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.f), 5.f);
}

TEST_F(TweenTest, CurveAndFunctionEasesShapeATween) {
    // The curve is read across its own time range (here 0 to 2 seconds of curve time).
    AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 2.f, 1.f);
    curve.AddKey(1.f, 0.9f);
    // Makes both segments straight again after the middle key was added, so the curve passes
    // exactly through 0.9 at curve time 1.
    curve.SetLinearTangents();
    float a = 0.f, b = 0.f;
    Float(a, 10.f, 1.f).SetEase(curve);
    Float(b, 10.f, 1.f).SetEase([](float t) { return t * t * t; });
    curve = AnimationCurve();  // the tween keeps its own copy
    Run(0.5f);
    // Half of the tween maps to curve time 1, so the curve gives 0.9 and the value 9. The function
    // receives progress 0.5 and gives 0.125, so 1.25.
    EXPECT_NEAR(a, 9.f, 1e-4f);
    EXPECT_NEAR(b, 1.25f, 1e-4f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(a, 10.f);
    EXPECT_FLOAT_EQ(b, 10.f);
}
