#pragma once

#include <functional>

namespace Engine {

// Where a frame system hooks into the frame. Frame order:
// Input -> (per fixed step: FixedUpdate callbacks, FixedStep systems, physics-step routines)
// -> Update callbacks -> routines -> Update systems (tweens) -> LateUpdate callbacks -> Late systems
// -> Render -> EndOfFrame systems and routines -> deferred destroys -> pending scene activation.
enum class FramePhase { Input, FixedStep, Update, Late, Render, EndOfFrame };

// The frame loop. The clock is injected: the driver (window loop, headless runner or test) calls Step
// with the frame's real duration, so runs are deterministic and as fast as the CPU allows.
class Engine {
public:
    using SystemFn = std::function<void()>;

    // Registers a system callback for a phase; lower order runs first. Returns an id for removal.
    static int AddSystem(FramePhase phase, int order, SystemFn fn);
    static void RemoveSystem(int id);

    // Runs one frame of `unscaledDt` real seconds.
    static void Step(float unscaledDt);
    // Runs frames of `frameDt` until `seconds` of real time have passed.
    static void Advance(float seconds, float frameDt = 1.f / 60.f);

    // Runs on Shutdown before the scenes are torn down: modules with their own state (tweens, audio,
    // physics) reset themselves here.
    static void AddShutdownHook(std::function<void()> hook);

    static bool inFrame();
    // Tears down every scene and object and resets the clocks; tests call it between cases.
    static void Shutdown();
};

}  // namespace Engine
