#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Collider2D;

// Behaviour attached to a GameObject. Include GameObject.h to use the look-ups.
// Callbacks follow the mainstream engine's order: Awake when the
// object first becomes active, OnEnable/OnDisable with activation, Start before the first Update, and
// OnDestroy once when the component or its object goes away.
class Component : public EngineObject {
public:
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and its enable callback has run.
    bool isActiveAndEnabled() const { return _enableCalled; }
    // Destroyed, though still on its object until the end of the frame.
    bool destroyed() const { return _destroyed; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Starts a routine owned by this component; it runs until its first wait at once. Routines stop
    // when the component is disabled, its object deactivated, or either destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // The base callbacks here and below do nothing; the frame and trigger ones also note that this
    // component's class has none, so the runtime and the physics stop calling them (a battle has
    // thousands of components and few with work in a given callback). Overrides never call them.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) { _idle |= kIdleTriggerEnter; }
    virtual void OnTriggerExit2D(Collider2D& /*other*/) { _idle |= kIdleTriggerExit; }
    // The base trigger callback of this kind has run: the class does not listen to it.
    bool ignoresTrigger(bool enter) const { return _idle & (enter ? kIdleTriggerEnter : kIdleTriggerExit); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { _idle |= kIdleUpdate; }
    virtual void LateUpdate() { _idle |= kIdleLateUpdate; }
    virtual void FixedUpdate() { _idle |= kIdleFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Transforms are bookkeeping, not behaviours: they never enter the per-frame lists.
    virtual bool receivesFrameCallbacks() const { return true; }

private:
    friend class GameObject;
    friend class Runtime;

    GameObject* _gameObject = nullptr;
    std::uint64_t _seq = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyed = false;
    // Callbacks whose base version ran (see above).
    static constexpr std::uint8_t kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
    static constexpr std::uint8_t kIdleTriggerEnter = 8, kIdleTriggerExit = 16;
    std::uint8_t _idle = 0;
    // The runtime's lists that may hold this component (see Runtime::List).
    std::uint8_t _listed = 0;
    // Where the component waits in the runtime's list of those enabled during a pass; -1 when not.
    std::int32_t _addedAt = -1;
};

}  // namespace Engine
