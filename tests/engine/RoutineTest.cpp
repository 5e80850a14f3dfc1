/*
 * Checks when coroutine routines run, wait and end. StartRoutine runs the body at once up to its
 * first wait, and later frames resume it from there. The small routines write to a log or a
 * counter passed in by reference, and the tests compare these after each step. A routine belongs
 * to its host component, so deactivating or destroying the host's object ends it as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

using namespace Engine;

namespace {

class Host : public Component {};

struct RoutineTest : EngineTest {
    // The host is created while the fixture is constructed, after the EngineTest base, so it
    // exists before a test body starts.
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
};

// The coroutine keeps a reference to the log, not a copy, so the log must outlive every wait in
// here.
Routine Waits(std::vector<std::string>& log, float seconds, bool real) {
    log.push_back("begin");
    if (real)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    log.push_back("end");
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-begin");
    co_await NextFrame{};
    co_await NextFrame{};
    log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent-after-child");
}

Routine Instant(std::vector<std::string>& log) {
    log.push_back("instant");
    co_return;
}

Routine ParentOfInstant(std::vector<std::string>& log) {
    co_await Instant(log);
    log.push_back("parent-same-frame");
}

// Counts before it waits, so ticks is already 1 when StartRoutine returns. It has no end of its
// own and runs until it is stopped.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

Routine Throws() {
    // Waiting first moves the exception out of StartRoutine and into a later frame, where other
    // routines are being resumed too.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

}  // namespace

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndWaitsScaledTime) {
    RoutineHandle h = host->StartRoutine(Waits(log, 0.5f, false));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.IsRunning());
    Time::SetTimeScale(0.5f);
    // 59 of 60 steps at half speed stay just below the wait of 0.5 s; the one after them reaches
    // it.
    Engine::Engine::Advance(59.f / 60.f);  // 0.4917 s of game time
    EXPECT_EQ(log.size(), 1u);
    Frame();
    EXPECT_EQ(log.back(), "end");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RealTimeWaitIgnoresAPausedGame) {
    // With a scale of 0 game time stands still, so only a wait on real time can end here.
    Time::SetTimeScale(0.f);
    host->StartRoutine(Waits(log, 1.f, true));
    Engine::Engine::Advance(59.f / 60.f);
    EXPECT_EQ(log.size(), 1u);
    Frame();
    EXPECT_EQ(log.back(), "end");
}

TEST_F(RoutineTest, NextFrameNeverResumesInTheFrameItWaited) {
    int ticks = 0;
    host->StartRoutine(Forever(ticks));
    EXPECT_EQ(ticks, 1);
    Frame();
    Frame();
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, ParentResumesWhenItsChildFinishes) {
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"child-begin"}));
    Frame();
    EXPECT_EQ(log.size(), 1u);
    // The child waits twice, so the second frame ends it. The third allows for a parent that
    // resumes one frame later; only the order of the entries is checked.
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"child-begin", "child-end", "parent-after-child"}));

    log.clear();
    host->StartRoutine(ParentOfInstant(log));
    // No frame has run since the start, so a child that never waits must not cost its parent a
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "parent-same-frame"}));
}

TEST_F(RoutineTest, ConditionsAndEndOfFrame) {
    bool flag = false;
    int order = 0, renderAt = -1, endAt = -1;
    int system = Engine::Engine::AddSystem(FramePhase::Render, 0, [&] { renderAt = order++; });
    // The state comes in as parameters, which the coroutine stores itself, whereas captures would
    // live in the lambda object.
    auto waiter = [](bool& f, int& o, int& at) -> Routine {
        co_await WaitUntil([&f] { return f; });
        co_await EndOfFrame{};
        at = o++;
    };
    host->StartRoutine(waiter(flag, order, endAt));
    Frame();
    EXPECT_EQ(endAt, -1);
    flag = true;
    Frame();
    // Both take numbers from one counter. The first frame's render gets 0, the second's gets 1,
    // and the routine then gets 2.
    EXPECT_GT(endAt, renderAt);  // resumed after this frame's render
    // The system holds references to this test's locals, so it must be removed before they go.
    Engine::Engine::RemoveSystem(system);
}

TEST_F(RoutineTest, StoppedByHandleByDisableAndByDestroy) {
    int a = 0, b = 0;
    RoutineHandle ha = host->StartRoutine(Forever(a));
    host->StartRoutine(Forever(b));
    host->StopRoutine(ha);
    Frame();
    // The stopped routine keeps the 1 from its start, while its neighbour on the same host has
    // counted one frame more.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);

    host->gameObject()->SetActive(false);
    EXPECT_EQ(RoutineScheduler::runningCount(), 0);
    EXPECT_FALSE(host->StartRoutine(Forever(a)).IsRunning());  // inactive hosts run nothing

    host->gameObject()->SetActive(true);
    host->StartRoutine(Forever(b));
    GameObject::DestroyImmediate(host->gameObject());
    EXPECT_EQ(RoutineScheduler::runningCount(), 0);
    // A routine still held by the scheduler would be resumed in this frame, after its host is
    // gone.
    Frame();
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    LogCapture capture;
    int ticks = 0;
    host->StartRoutine(Throws());
    host->StartRoutine(Forever(ticks));
    Frame();
    Frame();
    EXPECT_TRUE(capture.Contains("boom"));
    // One tick at the start and one in each frame: the other routine's exception in the first
    // frame cost it nothing.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(RoutineScheduler::runningCount(), 1);
}
