#include "game/field/input/ControlField.h"

#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/field/board/FieldManager.h"
#include "game/field/board/FieldSlot.h"
#include "game/field/input/Control.h"
#include "game/field/input/VibrationManager.h"

namespace Game {

void ControlField::Start() {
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
    if (_currentSlot) return;
    FieldManager* board = _fieldManager.get();
    FieldSlot* slot = board ? board->GetPlayerNearestSlot(point) : nullptr;
    Character* unit = slot ? slot->character() : nullptr;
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
    unit->cachedTransform()->SetPosition(point + _offset);
    if (CharacterRenderer* renderer = unit->render()) renderer->SetZ(s_dragDepth);
    VibrationManager::PlayPickUpCharacter();
}

void ControlField::Control_EventDrag(Engine::Vector3 point) {
    FieldSlot* current = _currentSlot.get();
    if (!current) return;
    if (Character* unit = current->character()) unit->cachedTransform()->SetPosition(point + _offset);
    FieldSlot* target = _fieldManager ? _fieldManager->GetPlayerNearestSlot(point) : nullptr;
    if (Engine::GameObject* pointer = _pointer.get(); pointer && target)
        pointer->transform()->SetPosition(target->cachedTransform()->position());
}

void ControlField::Control_EventPointerUp(Engine::Vector3 point) {
    FieldSlot* current = _currentSlot.get();
    if (!current) return;
    if (FieldManager* board = _fieldManager.get()) board->Merge(current, board->GetPlayerNearestSlot(point));
    if (Engine::GameObject* pointer = _pointer.get()) pointer->SetActive(false);
    _currentSlot.Reset();
    VibrationManager::PlayPutDownCharacter();
}

}  // namespace Game
