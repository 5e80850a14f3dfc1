#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/events/RaycastResult.h"

namespace Engine {

class GameObject;

// What a pointer is doing, handed to every pointer handler. Positions are in canvas units. The
// object references read as empty once their objects are destroyed.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // since this pointer's previous event
    Vector2 pressPosition;
    Vector2 screenPosition;

    RaycastResult currentRaycast;  // the topmost object under the pointer now
    RaycastResult pressRaycast;    // ... when it went down
    Ref<GameObject> pointerEnter;  // the object the pointer is over (enter/exit)
    Ref<GameObject> pointerPress;  // the object that took the press and may take the click
    Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<GameObject> pointerDrag;   // the object that takes the drag

    bool isPressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace Engine
