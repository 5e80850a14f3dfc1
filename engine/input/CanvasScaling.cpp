/*
 * Derives the canvas mapping from a pixel size, falling back to the 1:1 default without a usable
 * one.
 */
#include "engine/input/CanvasScaling.h"

#include <algorithm>

#include "engine/render/Graphics.h"

namespace Engine {

CanvasScaling CanvasScaling::For(Vector2 screenSize) {
    CanvasScaling s;
    if (screenSize.x <= 0.f || screenSize.y <= 0.f) return s;
    s.screenSize = screenSize;
    // A 540x1200 screen gives min(0.5, 0.625) = 0.5 and an offset of (0, 120).
    s.scale = std::min(screenSize.x / kReferenceSize.x, screenSize.y / kReferenceSize.y);
    s.offset = (screenSize - kReferenceSize * s.scale) * 0.5f;
    return s;
}

CanvasScaling CanvasScaling::Current() {
    if (!Graphics::hasTarget()) return {};
    return For({float(Graphics::width()), float(Graphics::height())});
}

}  // namespace Engine
