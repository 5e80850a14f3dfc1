#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class Control;
class FieldManager;
class FieldSlot;

// Drag and drop of the player's units, and the tap on the bonus bubble. A touch close enough to an
// occupied slot picks its unit up at once (there is no movement threshold); the unit follows the
// finger, a marker shows the slot it would land on, and the release drops it on the slot nearest to
// the finger. A touch on the bubble selects it, whether or not it also picks a unit up. Lives beside
// Control.
class ControlField final : public Quorix::Framework::CachedComponent {
public:
    static constexpr float s_defaultTouchRange = 1.25f;
    // Local depth of a dragged unit: in front of everything on the board.
    static constexpr float s_dragDepth = -50.f;

    // `offset` is added to the finger's position so the finger does not hide the unit.
    ControlField(FieldManager* fieldManager, Engine::GameObject* pointer, Engine::Vector3 offset,
                 float touchRange = s_defaultTouchRange)
        : _fieldManager(fieldManager), _pointer(pointer), _offset(offset), _touchRange(touchRange) {}

    // Authored in the template, before the first touch: the layers searched for the bubble. They must
    // hold nothing but bubble items. None by default.
    void SetRaycastMask(std::uint32_t raycastMask) { _raycastMask = raycastMask; }

    // The slot whose unit is being dragged; nullptr while idle.
    FieldSlot* currentSlot() const { return _currentSlot.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Control_EventPointerDown(Engine::Vector3 point);
    void SelectBubble(Engine::Vector3 point) const;
    void Control_EventDrag(Engine::Vector3 point);
    void Control_EventPointerUp(Engine::Vector3 point);

    Engine::Ref<FieldManager> _fieldManager;
    Engine::Ref<Engine::GameObject> _pointer;
    Engine::Vector3 _offset;
    float _touchRange;
    std::uint32_t _raycastMask = 0;
    Engine::Ref<FieldSlot> _currentSlot;
    Engine::Ref<Control> _control;
};

}  // namespace Game
