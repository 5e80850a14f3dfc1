#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Clips the drawing of this object's children, and the raycasts that reach them, to its rect (the
// screen-aligned bounds of it when rotated). Scroll views put one on their viewport.
class RectMask2D : public Component {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Engine
