/*
 * Runs the frame loop. Step advances the clocks in Time, then drives component callbacks,
 * registered systems and routines in a fixed order, and leaves destruction and scene changes to
 * the end of the frame. Systems, shutdown hooks and the fixed-step remainder live in one shared
 * state that lasts between frames.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {
namespace {

struct System {
    int id;
    FramePhase phase;
    int order;
    Engine::SystemFn fn;
};

struct LoopState {
    std::vector<System> systems;  // sorted by phase, then order, then registration
    std::vector<std::function<void()>> shutdownHooks;
    int nextId = 1;
    double fixedAccumulator = 0.0;
    bool inFrame = false;
};

LoopState& State() {
    static LoopState s;
    return s;
}

// The list is sorted, so picking out one phase keeps its systems in their order.
void RunPhase(FramePhase phase) {
    auto& systems = State().systems;
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (systems[i].phase == phase) systems[i].fn();
}

// Never more than this many physics steps in one frame, so a long hitch cannot spiral.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

int Engine::AddSystem(FramePhase phase, int order, SystemFn fn) {
    auto& s = State();
    System sys{s.nextId++, phase, order, std::move(fn)};
    // upper_bound places the new system behind its equals, so systems with the same phase and
    // order run in the order they were added.
    auto it = std::upper_bound(s.systems.begin(), s.systems.end(), sys, [](const System& a, const System& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    int id = sys.id;
    s.systems.insert(it, std::move(sys));
    return id;
}

void Engine::AddShutdownHook(std::function<void()> hook) { State().shutdownHooks.push_back(std::move(hook)); }

void Engine::RemoveSystem(int id) {
    std::erase_if(State().systems, [id](const System& s) { return s.id == id; });
}

bool Engine::inFrame() { return State().inFrame; }

void Engine::Step(float unscaledDt) {
    auto& s = State();
    // A negative duration counts as zero, so the clocks never run backwards.
    if (unscaledDt < 0.f) unscaledDt = 0.f;
    s.inFrame = true;

    Time::s_frameCount += 1;
    Time::s_unscaledDeltaTime = unscaledDt;
    Time::s_unscaledTime += unscaledDt;
    Time::s_realtime += unscaledDt;
    // Only the scaled time feeds the game clock and the fixed steps. At a time scale of 0 both
    // stand still while the unscaled clocks go on.
    float dt = unscaledDt * Time::s_timeScale;
    Time::s_deltaTime = dt;
    Time::s_time += dt;

    RunPhase(FramePhase::Input);

    s.fixedAccumulator += dt;
    int steps = 0;
    const double fixedDt = Time::s_fixedDeltaTime;
    // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
    // tolerance keeps rounding from pushing a due step into the next frame.
    while (s.fixedAccumulator + 1e-9 >= fixedDt) {
        s.fixedAccumulator -= fixedDt;
        // Time is still subtracted for the skipped steps. A frame of 0.51 with a step of 0.02 has
        // 25 due: 8 run, 17 are dropped, and 0.01 remains. Fixed time does not advance for the
        // dropped ones.
        if (steps++ >= kMaxFixedStepsPerFrame) continue;  // drop the backlog
        Time::s_inFixedStep = true;
        Time::s_fixedTime += fixedDt;
        // Code in a fixed step reads the step length as its delta time. The frame's value is put
        // back afterwards for the Update callbacks.
        Time::s_deltaTime = Time::s_fixedDeltaTime;
        Runtime::RunFixedUpdate();
        RunPhase(FramePhase::FixedStep);
        RoutineScheduler::ResumeFixedStep();
        Time::s_inFixedStep = false;
        Time::s_deltaTime = dt;
    }

    Runtime::RunUpdate();
    RoutineScheduler::ResumeFrame();
    RunPhase(FramePhase::Update);
    Runtime::RunLateUpdate();
    RunPhase(FramePhase::Late);
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);
    RoutineScheduler::ResumeEndOfFrame();
    // Queued destroys wait until this frame's callbacks, systems and routines have run, and go
    // before pending scene loads.
    Runtime::ProcessDestroyQueue();
    SceneManager::ProcessPendingLoads();

    s.inFrame = false;
}

void Engine::Advance(float seconds, float frameDt) {
    if (frameDt <= 0.f) frameDt = 1.f / 60.f;
    // Whole frames; a remainder under a microsecond is float noise, not another frame.
    long frames = long(std::ceil(double(seconds) / frameDt - 1e-6));
    // One second at 1/60 gives 60 frames. A duration that does not divide evenly is rounded up:
    // 0.05 at 0.02 runs 3 frames, 0.06 in total.
    for (long i = 0; i < frames; ++i) Step(frameDt);
}

void Engine::Shutdown() {
    // Hooks run while scenes and objects still exist, so modules can let go of them. The hooks and
    // systems stay registered for the next run.
    for (auto& hook : State().shutdownHooks) hook();
    SceneManager::Reset();
    Runtime::Reset();
    RoutineScheduler::Reset();
    LayerMask::Reset();
    Application::Reset();
    Time::Reset();
    State().fixedAccumulator = 0.0;
}

}  // namespace Engine
