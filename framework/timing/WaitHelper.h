#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "framework/singleton/ComponentSingleton.h"

namespace Quorix::Framework {

// Runs an action later on one persistent helper object, so the wait survives the caller's
// deactivation and scene loads. With an owner, the action is skipped when the owner was destroyed
// meanwhile. Each call returns the handle of its routine (empty while the application quits).
class WaitHelper final : public ComponentSingleton<WaitHelper> {
public:
    using Action = std::function<void()>;

    // After the current frame has rendered.
    static Engine::RoutineHandle AfterEndOfFrame(Action action, const Engine::EngineObject* owner = nullptr);
    static Engine::RoutineHandle AfterPhysicsStep(Action action, const Engine::EngineObject* owner = nullptr);
    // Scaled game time.
    static Engine::RoutineHandle AfterSeconds(float seconds, Action action, const Engine::EngineObject* owner = nullptr);
    // Real time, unaffected by the time scale.
    static Engine::RoutineHandle AfterRealSeconds(float seconds, Action action,
                                                  const Engine::EngineObject* owner = nullptr);
    // Scaled game time, a random duration between the bounds (engine generator).
    static Engine::RoutineHandle AfterRandomSeconds(float minSeconds, float maxSeconds, Action action,
                                                    const Engine::EngineObject* owner = nullptr);

    static void Cancel(Engine::RoutineHandle handle);

private:
    template <class Wait>
    static Engine::RoutineHandle Start(Wait wait, Action action, const Engine::EngineObject* owner);
    template <class Wait>
    static Engine::Routine Run(Wait wait, Action action, std::weak_ptr<void> owner, bool owned);
};

}  // namespace Quorix::Framework
