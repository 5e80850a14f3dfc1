/*
 * Ties a component to its object, to the Runtime that runs its callbacks and to the routine
 * scheduler. The object pointer is set after construction, so name() and transform() must not be
 * called from a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {

// Routines are registered under this pointer, so they must be stopped before it dangles.
Component::~Component() { RoutineScheduler::StopAllOf(this); }

Transform* Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    // On an inactive object only the flag changes. GameObject reads it on activation and enables
    // the component then.
    if (!_gameObject->activeInHierarchy()) return;
    if (enabled)
        Runtime::Enable(*this);
    else
        Runtime::Disable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_enableCalled) {
        // Same rule as the mainstream engine: an inactive behaviour cannot run routines.
        Log::Warning("StartRoutine: '" + name() + "' is inactive; the routine does not run");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::StopAllOf(this); }

}  // namespace Engine
