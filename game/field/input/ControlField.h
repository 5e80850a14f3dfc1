#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class Control;
class FieldManager;
class FieldSlot;

// Drag and drop of the player's units. A touch close enough to an occupied slot picks its unit up
// at once (there is no movement threshold); the unit follows the finger, a marker shows the slot it
// would land on, and the release drops it on the slot nearest to the finger. Lives beside Control.
class ControlField final : public Quorix::Framework::CachedComponent {
public:
    static constexpr float s_defaultTouchRange = 1.25f;
    // Local depth of a dragged unit: in front of everything on the board.
    static constexpr float s_dragDepth = -50.f;

    // `offset` is added to the finger's position so the finger does not hide the unit.
    ControlField(FieldManager* fieldManager, Engine::GameObject* pointer, Engine::Vector3 offset,
                 float touchRange = s_defaultTouchRange)
        : _fieldManager(fieldManager), _pointer(pointer), _offset(offset), _touchRange(touchRange) {}

    // The slot whose unit is being dragged; nullptr while idle.
    FieldSlot* currentSlot() const { return _currentSlot.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Control_EventPointerDown(Engine::Vector3 point);
    void Control_EventDrag(Engine::Vector3 point);
    void Control_EventPointerUp(Engine::Vector3 point);

    Engine::Ref<FieldManager> _fieldManager;
    Engine::Ref<Engine::GameObject> _pointer;
    Engine::Vector3 _offset;
    float _touchRange;
    Engine::Ref<FieldSlot> _currentSlot;
    Engine::Ref<Control> _control;
};

}  // namespace Game
