/*
 * The drag flag changes before the begin and end events are invoked, so their listeners already
 * read the new state; a click between the two is dropped.
 */
#include "game/field/input/UITouchDetector.h"

namespace Game {

void UITouchDetector::OnPointerClick(Engine::PointerEventData& eventData) {
    if (_isDragging) return;
    eventPointerClick.Invoke(eventData);
}

void UITouchDetector::OnBeginDrag(Engine::PointerEventData& eventData) {
    _isDragging = true;
    eventBeginDrag.Invoke(eventData);
}

void UITouchDetector::OnEndDrag(Engine::PointerEventData& eventData) {
    _isDragging = false;
    eventEndDrag.Invoke(eventData);
}

}  // namespace Game
