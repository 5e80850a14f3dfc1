#pragma once

#include "engine/input/events/PointerEventData.h"

namespace Engine {

// Told when a pointer dragging this object lifts.
class IEndDragHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace Engine
