/*
 * Runs one drag at a time from the board points that Control sends. _currentSlot is the whole drag
 * state: a press on a unit sets it, drag and release do nothing without it, and release clears it.
 * The unit stays assigned to its slot while its transform follows the finger; the board changes
 * hands only in FieldManager::Merge, at release.
 */
#include "game/field/input/ControlField.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/field/board/FieldManager.h"
#include "game/field/board/FieldSlot.h"
#include "game/field/bubble/FieldBubbleItem.h"
#include "game/field/input/Control.h"
#include "game/field/input/VibrationManager.h"

namespace Game {

void ControlField::Start() {
    // Control is looked up on the same object; without one, no touch reaches this component.
    _control = GetComponent<Control>();
    if (Control* control = _control.get()) {
        control->eventPointerDown.Subscribe(this, &ControlField::Control_EventPointerDown);
        control->eventDrag.Subscribe(this, &ControlField::Control_EventDrag);
        control->eventPointerUp.Subscribe(this, &ControlField::Control_EventPointerUp);
    }
}

void ControlField::OnDestroy() {
    if (Control* control = _control.get()) {
        control->eventPointerDown.Unsubscribe(this, &ControlField::Control_EventPointerDown);
        control->eventDrag.Unsubscribe(this, &ControlField::Control_EventDrag);
        control->eventPointerUp.Unsubscribe(this, &ControlField::Control_EventPointerUp);
    }
}

void ControlField::Control_EventPointerDown(Engine::Vector3 point) {
    // Before the drag checks: the bubble answers a tap even while a unit is held.
    SelectBubble(point);
    // A second press during a drag must not replace the held slot, or the first unit would be left
    // where it was dragged.
    if (_currentSlot) return;
    FieldManager* board = _fieldManager.get();
    FieldSlot* slot = board ? board->GetPlayerNearestSlot(point) : nullptr;
    Character* unit = slot ? slot->character() : nullptr;
    // The limit is inclusive: with the default 1.25, a touch 0.75 across and 1 up from the slot's
    // centre is exactly 1.25 away and still picks up. The test on slot comes first because it is
    // dereferenced after it.
    const bool inRange =
        slot && Engine::Vector3::Distance(point, slot->cachedTransform()->position()) <= _touchRange;
    if (!unit || !inRange) {
        _currentSlot.Reset();
        return;
    }
    _currentSlot = slot;
    if (Engine::GameObject* pointer = _pointer.get()) {
        pointer->transform()->SetPosition(slot->cachedTransform()->position());
        pointer->SetActive(true);
    }
    // The offset moves the picture alone; the target slot is searched from the bare finger
    // position, here and in the later steps.
    unit->cachedTransform()->SetPosition(point + _offset);
    if (CharacterRenderer* renderer = unit->render()) renderer->SetZ(s_dragDepth);
    VibrationManager::PlayPickUpCharacter();
}

void ControlField::SelectBubble(Engine::Vector3 point) const {
    // A ray this short only finds what lies under the finger.
    constexpr float kLength = 0.01f;
    // With the default mask of 0 no layer is searched, so bubbles cannot be tapped until
    // SetRaycastMask is called.
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(point.xy(), {0.f, 1.f}, kLength, _raycastMask);
    if (!hit) return;
    // The collider may sit on a child of the bubble item, hence the search upwards.
    if (FieldBubbleItem* item = hit.collider->GetComponentInParent<FieldBubbleItem>()) item->Select();
}

void ControlField::Control_EventDrag(Engine::Vector3 point) {
    FieldSlot* current = _currentSlot.get();
    if (!current) return;
    // The unit is fetched anew on each drag event, since the slot may have lost it since the
    // press; the marker moves regardless.
    if (Character* unit = current->character()) unit->cachedTransform()->SetPosition(point + _offset);
    FieldSlot* target = _fieldManager ? _fieldManager->GetPlayerNearestSlot(point) : nullptr;
    if (Engine::GameObject* pointer = _pointer.get(); pointer && target)
        pointer->transform()->SetPosition(target->cachedTransform()->position());
}

void ControlField::Control_EventPointerUp(Engine::Vector3 point) {
    FieldSlot* current = _currentSlot.get();
    if (!current) return;
    // The touch range applies to picking up, not to dropping: the nearest slot is passed on
    // however far the finger is, and it can be the slot the unit came from.
    if (FieldManager* board = _fieldManager.get()) board->Merge(current, board->GetPlayerNearestSlot(point));
    if (Engine::GameObject* pointer = _pointer.get()) pointer->SetActive(false);
    // Frees the component for the next press, whether or not a board was there to take the drop.
    _currentSlot.Reset();
    VibrationManager::PlayPutDownCharacter();
}

}  // namespace Game
