/*
 * Checks actions put off until a phase of the frame, a fixed delay or a random one has passed.
 * Waits are started through static calls on WaitHelper, then frames are run by hand. Noted actions
 * record the frame they ran in, so the expected number follows from delay and step size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/timing/WaitHelper.h"

using namespace Quorix::Framework;
using Engine::GameObject;
using Engine::Time;

namespace FrameworkTests {

class FrameMarker : public Engine::Component {
public:
    // Has to be set before the object's first frame, since both callbacks write through it.
    std::vector<std::string>* journal = nullptr;

protected:
    void Update() override { journal->push_back("update"); }
    void FixedUpdate() override { journal->push_back("physics"); }
};

class WaitHelperTest : public FrameworkTest {
protected:
    std::vector<std::string> journal;
    WaitHelper::Action Note(std::string what) {
        // The frame number is read when the action runs, not when it is made, so "end@2" means it
        // ran in frame 2.
        return [this, what] { journal.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
};

TEST_F(WaitHelperTest, FrameAndPhysicsWaitsRunAfterTheirPhase) {
    GameObject::Create("Marker")->AddComponent<FrameMarker>()->journal = &journal;
    Frame(0.f);  // the marker has started
    journal.clear();

    WaitHelper::AfterEndOfFrame(Note("end"));
    WaitHelper::AfterPhysicsStep(Note("step"));
    Frame(0.01f);  // half a physics step: none runs
    Frame(0.01f);
    // The two 0.01 s frames add up to one physics step, in frame 3. The waiting action runs right
    // behind that step, ahead of the frame's update.
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "end@2", "physics", "step@3", "update"}));
}

TEST_F(WaitHelperTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    Time::SetTimeScale(0.5f);
    // At half speed, 0.5 s of game time takes 1 s of real time: 20 frames of 0.05 s against 10 for
    // the real wait.
    WaitHelper::AfterSeconds(0.5f, Note("game"));
    WaitHelper::AfterRealSeconds(0.5f, Note("real"));
    Engine::Engine::Advance(0.55f, 0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"real@10"}));
    Engine::Engine::Advance(0.5f, 0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"real@10", "game@20"}));
}

TEST_F(WaitHelperTest, ARandomWaitLandsBetweenItsBounds) {
    Engine::Random::InitState(7);
    double ranAt = -1;
    WaitHelper::AfterRandomSeconds(1.f, 2.f, [&] { ranAt = Time::time(); });
    Engine::Engine::Advance(0.99f, 0.01f);
    EXPECT_LT(ranAt, 0);
    Engine::Engine::Advance(1.02f, 0.01f);
    EXPECT_GE(ranAt, 1.0);
    // Allows one 0.01 s step beyond the upper bound, since an action can run only when a frame
    // does.
    EXPECT_LE(ranAt, 2.01);
}

TEST_F(WaitHelperTest, CancelledOrOrphanedActionsDoNotRun) {
    GameObject* owner = GameObject::Create("Owner");
    GameObject* survivor = GameObject::Create("Survivor");
    WaitHelper::AfterSeconds(0.1f, Note("orphan"), owner);
    WaitHelper::AfterSeconds(0.1f, Note("owned"), survivor);
    Engine::RoutineHandle cancelled = WaitHelper::AfterSeconds(0.1f, Note("cancelled"));
    WaitHelper::Cancel(cancelled);
    EXPECT_FALSE(cancelled.IsRunning());
    Frame();
    GameObject::Destroy(owner);  // gone before its wait ends
    Engine::Engine::Advance(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"owned@6"}));
}

TEST_F(WaitHelperTest, OneHelperObjectCarriesWaitsAcrossSceneLoads) {
    Engine::SceneManager::RegisterScene("Game", nullptr);
    WaitHelper::AfterSeconds(0.5f, Note("after-load"));
    WaitHelper::AfterSeconds(0.1f, Note("before-load"));
    Engine::SceneManager::LoadScene("Game");
    Engine::Engine::Advance(0.6f, 0.1f);
    // Both waits survive the load and end after 1 and 5 frames of 0.1 s.
    EXPECT_EQ(journal, (std::vector<std::string>{"before-load@1", "after-load@5"}));
    std::vector<WaitHelper*> helpers;
    Engine::SceneManager::FindObjectsOfType(helpers);
    EXPECT_EQ(helpers.size(), 1u);
    EXPECT_EQ(helpers[0]->gameObject()->name(), "Quorix.Framework.WaitHelper");
}

}  // namespace FrameworkTests
