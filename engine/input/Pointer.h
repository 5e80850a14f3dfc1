#pragma once

#include "engine/core/Math.h"

namespace Engine {

// A finger on the screen or the mouse. Positions are in canvas units (see CanvasScaling) and in
// screen pixels (the space of Camera::ScreenToWorldPoint).
struct Pointer {
    int id = 0;
    Vector2 position;        // canvas units
    Vector2 screenPosition;  // pixels of the render target
    Vector2 delta;           // canvas units moved this frame
    Vector2 pressPosition;   // canvas units where it went down
    bool isDown = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

}  // namespace Engine
