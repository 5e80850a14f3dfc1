#pragma once

#include "engine/input/events/PointerEventData.h"

namespace Engine {

// Told on every move of a pointer dragging this object; the object that takes drags.
class IDragHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

}  // namespace Engine
