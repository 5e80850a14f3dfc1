#pragma once

#include "engine/core/Math.h"

namespace Engine {

// One corner of a drawn triangle: position in target pixels (origin top-left, y down), colour, and
// texture coordinates in [0, 1] (ignored when drawing without a texture).
struct Vertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};

}  // namespace Engine
