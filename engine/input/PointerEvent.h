#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

// One change of a pointer, in arrival order within the frame; the event system routes these.
struct PointerEvent {
    enum class Type : std::uint8_t { Down, Move, Up };
    Type type = Type::Move;
    int pointerId = 0;
    Vector2 position;        // canvas units
    Vector2 screenPosition;  // pixels of the render target
};

}  // namespace Engine
