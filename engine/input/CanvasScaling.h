#pragma once

#include "engine/core/Math.h"

namespace Engine {

// Where the UI's reference canvas sits on the screen (the render target, in pixels). The canvas is
// always kReferenceSize units (origin top-left, y down), scaled uniformly by
// min(screenW / 1080, screenH / 1920) and centred, leaving bars on the longer side: every layout
// and every scripted tap means the same spot whatever the window's shape. Pointer input and the
// canvases share this one mapping.
struct CanvasScaling {
    static constexpr Vector2 kReferenceSize{1080.f, 1920.f};

    Vector2 screenSize = kReferenceSize;
    float scale = 1.f;
    Vector2 offset{};  // screen position of the canvas's top-left corner

    static CanvasScaling For(Vector2 screenSize);
    // For the current render target; 1:1 with the reference size when there is none (logic tests).
    static CanvasScaling Current();

    Vector2 CanvasToScreen(Vector2 canvas) const { return offset + canvas * scale; }
    Vector2 ScreenToCanvas(Vector2 screen) const { return (screen - offset) / scale; }
};

}  // namespace Engine
