/*
 * Checks how enabling, disabling, looping and the update mode affect a running AnimationSequence.
 * The fixture adds one relative move, and tests read the panel's x as a clock: 100 units in one
 * second. A relative move also reveals an unwanted rebuild, because that would start from the
 * current place and end elsewhere.
 */
#include <gtest/gtest.h>

#include "SequenceFixture.h"
#include "engine/core/Time.h"
#include "framework/sequence/step/AnimationSequenceStepTransformMove.h"

using namespace Quorix::Framework;

namespace FrameworkTests {
namespace {

// A one-second relative move of 100 to the right.
class SequenceLifecycleTest : public SequenceTest {
protected:
    void SetUp() override {
        SequenceTest::SetUp();
        auto& move = sequence->AddStep<AnimationSequenceStepTransformMove>();
        move.SetValue({100.f, 0.f, 0.f});
        move.SetRelative(true);
    }
    void Reenable() {
        object->SetActive(false);
        object->SetActive(true);
    }
};

}  // namespace

TEST_F(SequenceLifecycleTest, EnablingBuildsOnceWhileTheSequenceLives) {
    Play();
    Engine::Engine::Advance(0.5f);
    // Toggled halfway, at x 50. A rebuild here would aim for 150; the live sequence still ends at
    // 100.
    Reenable();
    Engine::Engine::Advance(0.6f);
    EXPECT_NEAR(position().x, 100.f, 1e-3f) << "the live sequence went on, unchanged";
    EXPECT_FALSE(sequence->sequence().IsActive());

    Reenable();
    Engine::Engine::Advance(1.1f);
    EXPECT_NEAR(position().x, 200.f, 1e-3f) << "rebuilt from where the last one ended";
}

TEST_F(SequenceLifecycleTest, WithAllEnablingRestartsAFinishedKeptSequence) {
    // Keeps the finished sequence alive, so enabling has something to restart instead of building
    // a new move from 100 to 200.
    sequence->SetAutoKill(false);
    sequence->SetActionWhenEnabled(ActionWhenEnabled::All);
    Play();
    Engine::Engine::Advance(1.1f);
    ASSERT_TRUE(sequence->sequence().IsActive());
    EXPECT_NEAR(position().x, 100.f, 1e-3f);

    Reenable();
    Frame(kFrame);
    // One frame into the move is 100 / 60, about 1.67.
    EXPECT_NEAR(position().x, 100.f * kFrame, 1e-3f) << "back at the start, playing";
    Engine::Engine::Advance(1.f);
    EXPECT_NEAR(position().x, 100.f, 1e-3f);
}

TEST_F(SequenceLifecycleTest, DisablingKillsOnlyWhenAskedAndDestroyingAlways) {
    struct Case {
        ActionWhenDisabled action;
        bool alive;
    } cases[] = {{ActionWhenDisabled::None, true}, {ActionWhenDisabled::Kill, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.action));
        // Run by hand to give each case a fresh panel. The first call undoes the framework's own
        // SetUp, and the last SetUp is left for its TearDown.
        TearDown();
        SetUp();
        sequence->SetActionWhenDisabled(c.action);
        Play();
        Engine::Engine::Advance(0.25f);
        sequence->SetEnabled(false);
        Engine::Engine::Advance(0.25f);
        EXPECT_EQ(sequence->sequence().IsActive(), c.alive);
        // A quarter second gives 25. The surviving sequence goes on to 50 although its component
        // is disabled; the killed one stays at 25.
        EXPECT_NEAR(position().x, c.alive ? 50.f : 25.f, 1.f);
    }
    Engine::Sequence live = sequence->sequence();
    Engine::GameObject::DestroyImmediate(sequence);
    EXPECT_FALSE(live.IsActive());
}

TEST_F(SequenceLifecycleTest, LoopsAndUpdateModeApplyToTheWholeSequence) {
    // Set before Play, as enabling builds the sequence. Two passes of one second give the duration
    // of 2.
    sequence->SetLoops(2, Engine::LoopType::Yoyo);
    sequence->SetUpdate(Engine::UpdateType::Normal, true);
    Engine::Time::SetTimeScale(0.f);
    Play();
    EXPECT_NEAR(sequence->sequence().Duration(), 2.f, 1e-4f);
    Engine::Engine::Advance(1.f);
    EXPECT_NEAR(position().x, 100.f, 1e-3f) << "real time runs while the game is paused";
    Engine::Engine::Advance(1.f);
    EXPECT_NEAR(position().x, 0.f, 1e-3f) << "and back";
}

}  // namespace FrameworkTests
