/*
 * Checks how an Animator turns clips into poses, state times and events, frame by frame. A test
 * registers clips by name, starts one with Play, advances time with Run or Frame and then reads
 * the state of a layer or the value the curves write. Play without a time leaves a state that is
 * already current alone, so a test that wants a restart must pass one. The JSON tests at the end
 * build clips from a document and check what is kept when parts of it are wrong.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"

using namespace Engine;

namespace {

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, length);
    clip->SetLoop(loop);
    return clip;
}

class AnimatorTest : public EngineTest {
protected:
    Animator* animator = nullptr;

    // A UI object, as the overlays a canvas group fades are.
    void SetUp() override {
        animator = GameObject::Create<RectTransform>("Overlay")->AddComponent<Animator>();
    }

    // Frames of a power-of-two length, so clip times add up exactly.
    static void Run(float seconds, float dt = 1.f / 64.f) {
        // With frames of 1/64 s the sum in t is exact, so Run(0.5f) is 32 frames and not one more.
        // A step such as 0.1 has no exact float form and could add a frame. A time that is no
        // multiple of dt rounds up to the next frame.
        for (float t = 0.f; t < seconds; t += dt) Frame(dt);
    }
    float normalized(int layer = 0) const { return animator->GetCurrentStateInfo(layer).normalizedTime; }
};

TEST_F(AnimatorTest, ClipLengthsAreExplicitOrTheLastKeyAndReadableByName) {
    animator->AddClip(Clip("FadeIn", 0.75f));
    auto derived = std::make_shared<AnimationClip>("FadeOut");
    // No length was given, so it comes from the last key, at 1.5 s.
    derived->AddCurve("", AnimationProperty::Of(AnimationProperty::Kind::Alpha),
                      AnimationCurve::Linear(0, 1, 1.5f, 0));
    animator->AddClip(derived);

    EXPECT_FLOAT_EQ(animator->GetClipLength("FadeIn"), 0.75f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("FadeOut"), 1.5f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("Missing"), -1.f);
    std::vector<std::string> names;
    for (const auto& clip : animator->clips()) names.push_back(clip->name());
    EXPECT_EQ(names, (std::vector<std::string>{"FadeIn", "FadeOut"}));
}

TEST_F(AnimatorTest, AddingAClipOfTheSameNameReplacesIt) {
    animator->AddClip(Clip("Pop", 1.f));
    animator->AddClip(Clip("Pop", 2.f));
    EXPECT_EQ(animator->clips().size(), 1u);
    EXPECT_FLOAT_EQ(animator->GetClipLength("Pop"), 2.f);
}

TEST_F(AnimatorTest, SpeedsMultiplyIntoTheTimeAClipTakes) {
    struct Case {
        float animatorSpeed, clipSpeed, seconds;
    };
    // The seconds are clip length / (animator speed * clip speed): for 2 and 2 that is 1 / 4 =
    // 0.25 s. Half of it is 8 frames of 1/64 s, and 8 / 64 * 4 gives a normalized time of 0.5.
    for (Case c : {Case{2.f, 1.f, 0.5f}, Case{1.f, 2.f, 0.5f}, Case{2.f, 2.f, 0.25f}, Case{0.5f, 1.f, 2.f}}) {
        SCOPED_TRACE(testing::Message() << "animator " << c.animatorSpeed << " clip " << c.clipSpeed);
        auto clip = Clip("Once", 1.f);
        clip->SetSpeed(c.clipSpeed);
        animator->AddClip(clip);
        animator->SetSpeed(c.animatorSpeed);
        // Each round replaces "Once" with a new clip of the same name, so the explicit time 0 is
        // what makes the state start over.
        animator->Play("Once", -1, 0.f);
        Run(c.seconds / 2.f);
        EXPECT_FLOAT_EQ(normalized(), 0.5f);
        EXPECT_FALSE(animator->GetCurrentStateInfo().isFinished());
        Run(c.seconds / 2.f);
        EXPECT_FLOAT_EQ(normalized(), 1.f);
        EXPECT_TRUE(animator->GetCurrentStateInfo().isFinished());
    }
}

TEST_F(AnimatorTest, NormalizedTimeCountsLoopsAndStopsAtOneForAOneShot) {
    animator->AddClip(Clip("Spin", 1.f, true));
    animator->AddClip(Clip("Once", 1.f));
    animator->Play("Spin");
    // For a loop the whole part counts finished passes and the fraction is the place in the
    // current one, so 2.5 is halfway through the third.
    Run(2.5f);
    EXPECT_FLOAT_EQ(normalized(), 2.5f);
    animator->Play("Once");
    Run(2.5f);
    EXPECT_FLOAT_EQ(normalized(), 1.f);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Once");
}

TEST_F(AnimatorTest, PlayKeepsACurrentStateUnlessGivenATime) {
    animator->AddClip(Clip("A", 1.f));
    animator->AddClip(Clip("B", 1.f));
    animator->Play("A");
    Run(0.25f);
    animator->Play("A");
    EXPECT_FLOAT_EQ(normalized(), 0.25f) << "the same state goes on";
    animator->Play("A", 0, 0.5f);
    EXPECT_FLOAT_EQ(normalized(), 0.5f) << "an explicit time jumps";
    animator->Play("B");
    EXPECT_FLOAT_EQ(normalized(), 0.f) << "another state starts from its start";
}

TEST_F(AnimatorTest, UnscaledAnimatorKeepsPlayingWhileTheGameIsPaused) {
    auto* scaled = GameObject::Create("Scaled")->AddComponent<Animator>();
    for (Animator* a : {animator, scaled}) {
        a->AddClip(Clip("FadeIn", 1.f));
        a->Play("FadeIn");
    }
    animator->SetUpdateUnscaled(true);
    // Scaled time stands still from here on while frames still carry real time, which the animator
    // set to unscaled uses.
    Time::SetTimeScale(0.f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(scaled->GetCurrentStateInfo().normalizedTime, 0.f);
}

TEST_F(AnimatorTest, AnimatesCanvasGroupAlphaAndThenLeavesIt) {
    auto* group = animator->gameObject()->AddComponent<CanvasGroup>();
    auto fade = Clip("FadeIn", 1.f);
    fade->AddCurve("", AnimationProperty::Parse("alpha"), AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f));
    animator->AddClip(fade);

    animator->Play("FadeIn");
    EXPECT_FLOAT_EQ(group->alpha(), 0.f) << "posed at once, no flash of the old alpha";
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    // Brings the total to 1.25 s, past the end of the 1 s clip, where the last value is kept.
    Run(0.75f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    group->SetAlpha(0.3f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f) << "a finished one-shot no longer writes";
}

TEST_F(AnimatorTest, AnimatesChildTransformsByPath) {
    auto* panel = GameObject::Create("Panel", animator->transform());
    auto* icon = GameObject::Create("Icon", panel->transform());
    // x and z are not zero, so a curve on y that also cleared the other axes would show.
    icon->transform()->SetLocalPosition({5.f, 0.f, 2.f});
    auto clip = Clip("Pop", 1.f);
    clip->AddCurve("Panel/Icon", AnimationProperty::Parse("localPosition.y"),
                   AnimationCurve::Linear(0, 0, 1, 10))
        .AddCurve("Panel/Icon", AnimationProperty::Parse("localScale"), AnimationCurve::Linear(0, 1, 1, 3))
        .AddCurve("Panel", AnimationProperty::Parse("localEulerAngles.z"),
                  AnimationCurve::Linear(0, 0, 1, 90));
    animator->AddClip(clip);
    animator->Play("Pop");
    // Halfway through, y is 5 of 10, the scale is 2 on all three axes, between 1 and 3, and the
    // panel's angle is 45 of 90.
    Run(0.5f);
    EXPECT_EQ(icon->transform()->localPosition(), Vector3(5.f, 5.f, 2.f)) << "other axes untouched";
    EXPECT_EQ(icon->transform()->localScale(), Vector3(2.f, 2.f, 2.f));
    EXPECT_NEAR(panel->transform()->localEulerAngles().z, 45.f, 1e-3f);
}

TEST_F(AnimatorTest, CustomFloatBindingsLetContentAnimateAnything) {
    float glow = -1.f;
    animator->BindFloat("glow", [&glow](float v) { glow = v; });
    auto clip = Clip("Pulse", 1.f, true);
    clip->AddCurve("", AnimationProperty::Parse("glow"), AnimationCurve::Linear(0, 2, 1, 4));
    animator->AddClip(clip);
    animator->Play("Pulse");
    // 1.25 s into a 1 s loop is 0.25 of the second pass, and 2 + 0.25 * (4 - 2) = 2.5.
    Run(1.25f);
    EXPECT_FLOAT_EQ(glow, 2.5f) << "a loop samples its own time";
}

TEST_F(AnimatorTest, LaterLayersWinOnTheSameProperty) {
    float value = 0.f;
    animator->BindFloat("v", [&value](float v) { value = v; });
    for (auto [name, level] : {std::pair{"Base", 1.f}, std::pair{"Over", 7.f}}) {
        auto clip = Clip(name, 1.f, true);
        clip->AddCurve("", AnimationProperty::Parse("v"), AnimationCurve::Linear(0, level, 1, level));
        animator->AddClip(clip);
    }
    animator->Play("Base");
    // Playing on layer 1 brings that layer into being. Both clips now drive "v" with flat curves,
    // and the 7 of the higher layer must win over the 1 below.
    animator->Play("Over", 1);
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 7.f);
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->GetCurrentStateInfo(0).name, "Base");
}

TEST_F(AnimatorTest, EventsFireOncePerPassIncludingTheEndOfAOneShot) {
    std::vector<std::string> heard;
    animator->SetEventListener([&heard](const AnimationEvent& e) { heard.push_back(e.name); });
    int calls = 0;
    auto once = Clip("Once", 1.f);
    // The events are added out of order but heard in order of time. The listener hears an event
    // whether or not it has a callback of its own: "Start" is both heard and counted.
    once->AddEvent({1.f, "End", {}}).AddEvent({0.f, "Start", [&calls] { ++calls; }});
    auto loop = Clip("Loop", 0.5f, true);
    loop->AddEvent({0.25f, "Tick", {}});
    animator->AddClip(once);
    animator->AddClip(loop);

    animator->Play("Once");
    // Runs half a second past the end: the event at exactly 1 s must fire, and not again on the
    // frames after it.
    Run(1.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Start", "End"}));
    EXPECT_EQ(calls, 1);

    heard.clear();
    animator->Play("Loop");
    Run(1.f);  // passes at 0.25 and 0.75
    EXPECT_EQ(heard, (std::vector<std::string>{"Tick", "Tick"}));
}

TEST_F(AnimatorTest, AnEventThatRestartsItsLayerEndsThePass) {
    auto clip = Clip("Once", 1.f);
    int first = 0, second = 0;
    clip->AddEvent({0.5f, "Restart",
                    [&] {
                        ++first;
                        // Only the first call restarts; without the guard every pass that reached
                        // this event would start another one.
                        if (first == 1) animator->Play("Once", 0, 0.f);
                    }})
        .AddEvent({0.5f, "Later", [&second] { ++second; }});
    animator->AddClip(clip);
    animator->Play("Once");
    // One long frame crosses both events at 0.5 s. The restart drops the rest of the frame: the
    // new pass stays at 0 instead of taking over the 0.25 s left.
    Frame(0.75f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the restarted pass does not go on raising the old pass's events";
    EXPECT_FLOAT_EQ(normalized(), 0.f);
}

TEST_F(AnimatorTest, UnknownStatesAndMissingTargetsAreLoggedNotFatal) {
    LogCapture log;
    animator->AddClip(Clip("A", 1.f));
    animator->Play("A");
    animator->Play("Nope");
    EXPECT_TRUE(log.Contains("Animator Overlay: no state \"Nope\""));
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "A");

    // Three curves with nothing to write to: no such child, no CanvasGroup on the object, and no
    // binding for the property. The clip still plays, and each of them is logged.
    auto broken = Clip("Broken", 1.f);
    broken->AddCurve("Gone", AnimationProperty::Parse("localScale"), AnimationCurve::Linear(0, 0, 1, 1))
        .AddCurve("", AnimationProperty::Parse("alpha"), AnimationCurve::Linear(0, 0, 1, 1))
        .AddCurve("", AnimationProperty::Parse("unbound"), AnimationCurve::Linear(0, 0, 1, 1));
    animator->AddClip(broken);
    animator->Play("Broken");
    Run(0.5f);
    EXPECT_TRUE(log.Contains("\"Gone\", which is not below the animator"));
    EXPECT_TRUE(log.Contains("which has no CanvasGroup"));
    EXPECT_TRUE(log.Contains("\"unbound\", which nothing is bound to"));
}

TEST_F(AnimatorTest, ReadsClipsFromJson) {
    auto* group = animator->gameObject()->AddComponent<CanvasGroup>();
    auto doc = nlohmann::json::parse(R"({"clips": [
        {"name": "FadeIn", "curves": [{"property": "alpha", "keys": [[0, 0], [0.5, 1]]}],
         "events": [{"time": 0.5, "name": "Covered"}]},
        {"name": "Idle", "length": 2, "loop": true, "speed": 0.5,
         "curves": [{"path": "", "property": "localPosition.y", "smooth": true, "keys": [[0, 0], [1, 1], [2, 0]]}]}
    ]})");
    // FadeIn has no length, so its last key at 0.5 s sets it, and "Covered" falls exactly on the
    // end of the clip.
    ASSERT_TRUE(animator->AddClips(doc, "test.json"));
    EXPECT_FLOAT_EQ(animator->GetClipLength("FadeIn"), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetClipLength("Idle"), 2.f);
    EXPECT_TRUE(animator->GetClip("Idle")->loop());
    EXPECT_FLOAT_EQ(animator->GetClip("Idle")->speed(), 0.5f);

    std::vector<std::string> heard;
    animator->SetEventListener([&heard](const AnimationEvent& e) { heard.push_back(e.name); });
    animator->Play("FadeIn");
    Run(0.25f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    Run(0.25f);
    EXPECT_EQ(heard, std::vector<std::string>{"Covered"});
}

TEST_F(AnimatorTest, BadJsonIsReportedWithTheSourceAndSkipped) {
    LogCapture log;
    auto doc = nlohmann::json::parse(R"({"clips": [
        {"name": "Good", "length": 1},
        {"length": 1},
        {"name": "BadLength", "length": "long"},
        {"name": "BadCurve", "length": 1, "loop": "yes",
         "curves": [{"property": "alpha", "keys": [[0, "zero"]]}, {"keys": [[0, 1]]}],
         "events": [{"time": "soon"}]}
    ]})");
    EXPECT_TRUE(animator->AddClips(doc, "ui/overlay.json"));
    std::vector<std::string> names;
    for (const auto& clip : animator->clips()) names.push_back(clip->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Good", "BadCurve"}));
    EXPECT_TRUE(animator->GetClip("BadCurve")->curves().empty());
    EXPECT_TRUE(animator->GetClip("BadCurve")->events().empty());
    EXPECT_FALSE(animator->GetClip("BadCurve")->loop());
    // One each for the clip without a name and the clip with a text length, which are dropped, and
    // four for BadCurve, which stays: its loop, the key "zero", the curve without a property and
    // the event time.
    EXPECT_EQ(log.Count(LogLevel::Error), 6);
    EXPECT_TRUE(log.Contains("Animation ui/overlay.json: clip \"BadLength\".length must be a number >= 0"));
    EXPECT_TRUE(log.Contains("clip \"BadCurve\".loop has the wrong type"));

    log.Clear();
    // The result is false when there is no clip list at all, unlike the document above, whose bad
    // entries still gave true.
    EXPECT_FALSE(animator->AddClips(nlohmann::json::array(), "ui/list.json"));
    EXPECT_FALSE(animator->LoadClips("NoSuchFolder/none.json"));
    EXPECT_TRUE(log.Contains("ui/list.json: expected an object with a \"clips\" array"));
    EXPECT_TRUE(log.Contains("NoSuchFolder/none.json: missing or not valid JSON"));
}

}  // namespace
