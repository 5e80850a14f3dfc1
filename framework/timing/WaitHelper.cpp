/*
 * Turns each kind of delay into a wait object and passes it to Start, which runs the Run coroutine
 * on the shared helper component. Run waits, checks the owner and then calls the action.
 */
#include "framework/timing/WaitHelper.h"

#include <utility>

namespace Quorix::Framework {

// Parameters are taken by value because the coroutine outlives the call that started it.
template <class Wait>
Engine::Routine WaitHelper::Run(Wait wait, Action action, std::weak_ptr<void> owner, bool owned) {
    co_await wait;
    // An empty weak_ptr also counts as expired, so `owned` tells a call without an owner from one
    // whose owner is gone.
    if (owned && owner.expired()) co_return;
    action();
}

template <class Wait>
Engine::RoutineHandle WaitHelper::Start(Wait wait, Action action, const Engine::EngineObject* owner) {
    WaitHelper* host = instance();
    // While the application quits there is no helper: the action is dropped and the handle is
    // empty.
    if (!host) return {};
    std::weak_ptr<void> life = owner ? owner->lifeToken() : std::weak_ptr<void>();
    return host->StartRoutine(Run(wait, std::move(action), std::move(life), owner != nullptr));
}

Engine::RoutineHandle WaitHelper::AfterEndOfFrame(Action action, const Engine::EngineObject* owner) {
    return Start(Engine::EndOfFrame{}, std::move(action), owner);
}

Engine::RoutineHandle WaitHelper::AfterPhysicsStep(Action action, const Engine::EngineObject* owner) {
    return Start(Engine::NextFixedStep{}, std::move(action), owner);
}

Engine::RoutineHandle WaitHelper::AfterSeconds(float seconds, Action action, const Engine::EngineObject* owner) {
    return Start(Engine::WaitSeconds{seconds}, std::move(action), owner);
}

Engine::RoutineHandle WaitHelper::AfterRealSeconds(float seconds, Action action, const Engine::EngineObject* owner) {
    return Start(Engine::WaitRealSeconds{seconds}, std::move(action), owner);
}

Engine::RoutineHandle WaitHelper::AfterRandomSeconds(float minSeconds, float maxSeconds, Action action,
                                                     const Engine::EngineObject* owner) {
    return Start(Engine::WaitRandomSeconds{minSeconds, maxSeconds}, std::move(action), owner);
}

void WaitHelper::Cancel(Engine::RoutineHandle handle) {
    // Asking hasInstance() first keeps a cancel from creating a helper, and from using the null
    // that instance() returns during quitting.
    if (hasInstance()) instance()->StopRoutine(handle);
}

}  // namespace Quorix::Framework
