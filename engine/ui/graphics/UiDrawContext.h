#pragma once

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace Engine {

// What a graphic needs to draw itself: where its local space lands on the screen and how faded the
// canvas groups above it make it.
struct UiDrawContext {
    Affine2 localToScreen;
    Rect rect;                  // the graphic's rect in its local space
    float alpha = 1.f;          // product of the canvas groups above
    float pixelsPerUnit = 1.f;  // screen pixels per local unit (shape detail)
    float canvasScale = 1.f;    // screen pixels per canvas unit (text density)
};

}  // namespace Engine
