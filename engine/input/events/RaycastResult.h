#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class GameObject;

// One UI object under a point; lists of these run from the topmost down.
struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortOrder = 0;  // of its canvas
    int depth = 0;      // draw index within its canvas: larger is drawn later, on top
    Vector2 position;   // canvas units
};

}  // namespace Engine
