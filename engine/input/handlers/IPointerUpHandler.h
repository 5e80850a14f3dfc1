#pragma once

#include "engine/input/events/PointerEventData.h"

namespace Engine {

// Told when the pointer that went down on this object lifts, or starts dragging something else.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

}  // namespace Engine
