/*
 * Relays pointer down, up and drag from the touch surface to its own listeners, after converting
 * each screen position to a board point. The surface is hooked up and switched on in Start. The
 * battle-start event, subscribed in Awake, switches it off again, which ends the flow of points at
 * its source.
 */
#include "game/field/input/Control.h"

#include "engine/core/GameObject.h"
#include "framework/events/StaticBus.h"

namespace Game {

using Quorix::Framework::StaticBus;

void Control::Awake() {
    StaticBus<EventBattleInit>::Subscribe(this, &Control::StaticBus_BattleInit);
}

void Control::Start() {
    if (UITouchDetector* detector = _uiTouchDetector.get()) {
        detector->eventPointerDown.Subscribe(this, &Control::UITouchDetector_EventPointerDown);
        detector->eventPointerUp.Subscribe(this, &Control::UITouchDetector_EventPointerUp);
        detector->eventDrag.Subscribe(this, &Control::UITouchDetector_EventDrag);
    }
    SetEnabled(true);
}

void Control::OnDestroy() {
    StaticBus<EventBattleInit>::Unsubscribe(this, &Control::StaticBus_BattleInit);
}

void Control::SetEnabled(bool enabled) {
    if (UITouchDetector* detector = _uiTouchDetector.get()) detector->cachedGameObject()->SetActive(enabled);
}

Engine::Vector3 Control::GetPointerPosition(const Engine::PointerEventData& eventData) const {
    // Without a camera every touch maps to the origin, and the events still fire.
    if (!_camera) return {};
    Engine::Vector3 point =
        _camera->ScreenToWorldPoint({eventData.screenPosition.x, eventData.screenPosition.y, 0.f});
    // Drops the depth that comes from the camera, so distances measured from this point to objects
    // at z = 0 lie purely in the board's plane.
    point.z = 0.f;
    return point;
}

// The input stays off until the scene reloads for the next preparation phase.
void Control::StaticBus_BattleInit(const EventBattleInit&) {
    SetEnabled(false);
}

void Control::UITouchDetector_EventPointerDown(Engine::PointerEventData& eventData) {
    eventPointerDown.Invoke(GetPointerPosition(eventData));
}

void Control::UITouchDetector_EventPointerUp(Engine::PointerEventData& eventData) {
    eventPointerUp.Invoke(GetPointerPosition(eventData));
}

void Control::UITouchDetector_EventDrag(Engine::PointerEventData& eventData) {
    eventDrag.Invoke(GetPointerPosition(eventData));
}

}  // namespace Game
