/*
 * Plays animation sequences on a simulated clock and compares what the objects show with values
 * worked out by hand. A test adds steps, uses the returned references to set value, duration,
 * owner and placement, and, except for the label test, calls Play and moves time forward.
 * Configuration comes before Play, because that is when start values are read and the timeline is
 * laid out. The sequence, its object and helpers such as Frame and ExpectNear come from the shared
 * fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SequenceFixture.h"
#include "framework/sequence/step/AnimationSequenceStepCallback.h"
#include "framework/sequence/step/AnimationSequenceStepCanvasGroup.h"
#include "framework/sequence/step/AnimationSequenceStepGraphicColor.h"
#include "framework/sequence/step/AnimationSequenceStepInterval.h"
#include "framework/sequence/step/AnimationSequenceStepRectTransformAnchorPos.h"
#include "framework/sequence/step/AnimationSequenceStepRectTransformAnchorPos3D.h"
#include "framework/sequence/step/AnimationSequenceStepTransformMove.h"
#include "framework/sequence/step/AnimationSequenceStepTransformRotate.h"
#include "framework/sequence/step/AnimationSequenceStepTransformScale.h"

using namespace Quorix::Framework;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace FrameworkTests {
// No duration is set, so each move takes its default, which the checks put at one second. The
// second offset counts from where the first move ends: x goes 10 to 110, then y goes 20 to 70.
TEST_F(SequenceTest, RelativeMovesChainFromThePositionAtBuildTime) {
    object->transform()->SetLocalPosition({10.f, 20.f, 0.f});
    auto& right = sequence->AddStep<AnimationSequenceStepTransformMove>();
    right.SetValue({100.f, 0.f, 0.f});
    right.SetRelative(true);
    auto& up = sequence->AddStep<AnimationSequenceStepTransformMove>();
    up.SetValue({0.f, 50.f, 0.f});
    up.SetRelative(true);

    Play();
    ExpectNear(position(), {10.f, 20.f, 0.f});  // built: back at the first step's start
    Frame(kFrame);
    ExpectNear(position(), {10.f + 100.f * kFrame, 20.f, 0.f});  // plays from the start value
    // Takes off the frame already played, so the clock stands at one second, where the first move
    // ends and the second begins.
    Engine::Engine::Advance(1.f - kFrame);
    ExpectNear(position(), {110.f, 20.f, 0.f});
    Engine::Engine::Advance(1.f);
    ExpectNear(position(), {110.f, 70.f, 0.f});
    EXPECT_FALSE(sequence->sequence().IsActive()) << "auto-killed when complete";
}

// Building moves each target through its steps' end values; until a step runs, its target must
// still show the value the step starts from, not where a later step will leave it.
TEST_F(SequenceTest, EachStepShowsItsStartValueUntilItRuns) {
    auto* group = object->GetComponent<Engine::CanvasGroup>();
    GameObject* other = GameObject::Create("Other");
    // Steps follow one another by default: interval 0 to 0.5 s, fade 0.5 to 1, first move 1 to
    // 1.5, second move 1.5 to 2.
    sequence->AddStep<AnimationSequenceStepInterval>().SetDuration(0.5f);
    auto& fade = sequence->AddStep<AnimationSequenceStepCanvasGroup>();
    fade.SetValue(0.f);
    fade.SetDuration(0.5f);
    auto& away = sequence->AddStep<AnimationSequenceStepTransformMove>();
    away.SetOwner(other->transform());
    away.SetValue({100.f, 0.f, 0.f});
    away.SetDuration(0.5f);
    // Shares its target with the move before it, so it starts at that move's end: from (100, 0) to
    // (0, 40), which is (50, 20) halfway.
    auto& back = sequence->AddStep<AnimationSequenceStepTransformMove>();
    back.SetOwner(other->transform());
    back.SetValue({0.f, 40.f, 0.f});
    back.SetDuration(0.5f);

    struct Case {
        float at;
        float alpha;
        Vector3 other;
    } cases[] = {
        {0.f, 1.f, {0.f, 0.f, 0.f}},       // built
        {0.25f, 1.f, {0.f, 0.f, 0.f}},     // the interval
        {0.75f, 0.5f, {0.f, 0.f, 0.f}},    // fading; the moves wait
        {1.25f, 0.f, {50.f, 0.f, 0.f}},   // first move
        {1.75f, 0.f, {50.f, 20.f, 0.f}},  // second move, from where the first ended
    };
    Play();
    float now = 0.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // The table holds absolute times while Advance takes a difference, so the rows must be in
        // rising order.
        Engine::Engine::Advance(c.at - now);
        now = c.at;
        EXPECT_NEAR(group->alpha(), c.alpha, 0.02f);
        EXPECT_NEAR(other->transform()->localPosition().x, c.other.x, 1.f);
        EXPECT_NEAR(other->transform()->localPosition().y, c.other.y, 1.f);
    }
}

// With true as its second argument, SetDuration takes a speed, and the step lasts its distance
// divided by that speed. How distance is measured depends on the kind of value, hence the separate
// rows.
TEST_F(SequenceTest, SpeedBasedStepsLastTheirDistanceOverTheirSpeed) {
    struct Case {
        const char* name;
        std::function<void(AnimationSequence&)> add;
        float duration;
    } cases[] = {
        {"alpha 0 to 1 at 2",
         [](AnimationSequence& s) {
             // Set before Play, since distance is measured from the value found at build time: 1 -
             // 0 = 1, which at 2 per second lasts 0.5 s.
             s.GetComponent<Engine::CanvasGroup>()->SetAlpha(0.f);
             auto& step = s.AddStep<AnimationSequenceStepCanvasGroup>();
             step.SetValue(1.f);
             step.SetDuration(2.f, true);
         },
         0.5f},
        {"white to red: channel sum falls by 2, at 4",
         [](AnimationSequence& s) {
             // Green and blue each drop by 1 while red and alpha stay, so the distance is 2 and 2
             // / 4 = 0.5 s.
             auto& step = s.AddStep<AnimationSequenceStepGraphicColor>();
             step.SetValue({1.f, 0.f, 0.f, 1.f});
             step.SetDuration(4.f, true);
         },
         0.5f},
        {"anchored 300 x 400 at 100",
         [](AnimationSequence& s) {
             auto& step = s.AddStep<AnimationSequenceStepRectTransformAnchorPos>();
             // Only x and y count: 300 and 400 make a distance of 500, and 500 / 100 = 5 s. With
             // the 900 in z it would take over 10 s.
             step.SetValue({300.f, 400.f, 900.f});
             step.SetDuration(100.f, true);
         },
         5.f},
        {"anchored 3D: an authored depth does not count",
         [](AnimationSequence& s) {
             auto& step = s.AddStep<AnimationSequenceStepRectTransformAnchorPos3D>();
             step.SetValue({30.f, 40.f, 1000.f});
             step.SetDuration(10.f, true);
         },
         5.f},
        {"rotation: 90 degrees between the angle vectors at 45",
         [](AnimationSequence& s) {
             // The angles are treated as plain vectors: (0, 0, 90) and (0, 90, 0) stand at right
             // angles, so 90 / 45 = 2 s.
             s.transform()->SetLocalEulerAngles({0.f, 0.f, 90.f});
             auto& step = s.AddStep<AnimationSequenceStepTransformRotate>();
             step.SetValue({0.f, 90.f, 0.f});
             step.SetDuration(45.f, true);
         },
         2.f},
        {"rotation from no angles",
         [](AnimationSequence& s) {
             // The start angles form a zero vector, which has no direction to measure from, so the
             // distance counts as 0.
             auto& step = s.AddStep<AnimationSequenceStepTransformRotate>();
             step.SetValue({0.f, 0.f, 90.f});
             step.SetDuration(45.f, true);
         },
         0.f},
        {"scale by 2 in z at 1",
         [](AnimationSequence& s) {
             auto& step = s.AddStep<AnimationSequenceStepTransformScale>();
             step.SetValue({1.f, 1.f, 3.f});
             step.SetDuration(1.f, true);
         },
         2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the fixture for each row; otherwise steps would pile up in one sequence and
        // their durations would add up.
        TearDown();
        SetUp();
        c.add(*sequence);
        Play();
        EXPECT_NEAR(sequence->sequence().Duration(), c.duration, 1e-4f);
    }
}

// Timeline: move and grow 0 to 1 s, interval 1 to 1.25, appended callback at 1.25, fade 0.25 to
// 0.75, inserted callback at 0.5. The fade ends inside the rest, so the total stays 1.25 s.
TEST_F(SequenceTest, JoinedStepsRunTogetherAndInsertedOnesKeepTheirTime) {
    std::vector<std::string> heard;
    auto& move = sequence->AddStep<AnimationSequenceStepTransformMove>();
    move.SetValue({100.f, 0.f, 0.f});
    auto& grow = sequence->AddStep<AnimationSequenceStepTransformScale>();
    grow.SetValue({2.f, 2.f, 1.f});
    grow.SetAddType(AddType::Join);
    sequence->AddStep<AnimationSequenceStepInterval>().SetDuration(0.25f);
    sequence->AddStep<AnimationSequenceStepCallback>().callback().Add([&] { heard.push_back("appended"); });
    auto& fade = sequence->AddStep<AnimationSequenceStepCanvasGroup>();  // last in the list, early in time
    fade.SetValue(0.f);
    fade.SetAddType(AddType::Insert);
    fade.SetInsertTime(0.25f);
    fade.SetDuration(0.5f);
    auto& early = sequence->AddStep<AnimationSequenceStepCallback>();
    // No add type is set here; the checks expect the insert time alone to put this callback at 0.5
    // s.
    early.SetInsertTime(0.5f);
    early.callback().Add([&] { heard.push_back("inserted"); });

    Play();
    EXPECT_NEAR(sequence->sequence().Duration(), 1.25f, 1e-4f);
    Engine::Engine::Advance(0.5f);
    EXPECT_NEAR(position().x, 50.f, 1.f);
    EXPECT_NEAR(object->transform()->localScale().x, 1.5f, 0.02f) << "joined: grows while it moves";
    EXPECT_NEAR(object->GetComponent<Engine::CanvasGroup>()->alpha(), 0.5f, 0.02f) << "fading since 0.25 s";
    EXPECT_EQ(heard, std::vector<std::string>{"inserted"});
    Engine::Engine::Advance(0.8f);
    EXPECT_EQ(heard, (std::vector<std::string>{"inserted", "appended"}));
    EXPECT_EQ(object->GetComponent<Engine::CanvasGroup>()->alpha(), 0.f);
}

TEST_F(SequenceTest, StepsCanEndAtAnotherObjectsValueOrAnimateAnotherObject) {
    GameObject* marker = GameObject::Create("Marker");
    marker->transform()->SetLocalPosition({0.f, 300.f, 0.f});
    GameObject* other = GameObject::Create("Other");
    auto& toMarker = sequence->AddStep<AnimationSequenceStepTransformMove>();
    toMarker.SetTarget(marker->transform());
    // The target takes precedence over the value: the move ends at the marker's (0, 300, 0), and
    // 999 would stand out if the value were used.
    toMarker.SetValue({999.f, 999.f, 999.f});
    auto& otherMove = sequence->AddStep<AnimationSequenceStepTransformMove>();
    otherMove.SetOwner(other->transform());
    otherMove.SetValue({5.f, 0.f, 0.f});
    otherMove.SetAddType(AddType::Join);

    Play();
    Engine::Engine::Advance(1.f);
    ExpectNear(position(), {0.f, 300.f, 0.f});
    ExpectNear(other->transform()->localPosition(), {5.f, 0.f, 0.f});
}

// A label gives the target, then the tween. The sequence's own object shows as the component type
// with "(This)", another object as its name with the type in brackets. Callback and interval drive
// no object and give just their name.
TEST_F(SequenceTest, LabelsNameTheTargetAndTheTween) {
    GameObject* other = GameObject::Create("Hero");
    auto& fade = sequence->AddStep<AnimationSequenceStepCanvasGroup>();
    auto& move = sequence->AddStep<AnimationSequenceStepTransformMove>();
    move.SetOwner(other->transform());
    auto& color = sequence->AddStep<AnimationSequenceStepGraphicColor>();
    // After this call the label shows no target; ToggleSelf2 below brings the sequence's own
    // object back.
    color.ToggleSelf1();
    auto& anchor = sequence->AddStep<AnimationSequenceStepRectTransformAnchorPos3D>();
    auto& callback = sequence->AddStep<AnimationSequenceStepCallback>();
    auto& interval = sequence->AddStep<AnimationSequenceStepInterval>();
    EXPECT_EQ(fade.displayName(), "CanvasGroup (This): DOFade");
    EXPECT_EQ(move.displayName(), "Hero (Transform): DOLocalMove");
    EXPECT_EQ(color.displayName(), "None: DOColor");
    color.ToggleSelf2();
    EXPECT_EQ(color.displayName(), "Graphic (This): DOColor");
    EXPECT_EQ(anchor.displayName(), "RectTransform (This): DOAnchorPos3D");
    EXPECT_EQ(callback.displayName(), "Callback");
    EXPECT_EQ(interval.displayName(), "Interval");
}

}  // namespace FrameworkTests
