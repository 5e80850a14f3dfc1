#pragma once

#include "engine/input/events/PointerEventData.h"

namespace Engine {

// Told once a pressed pointer has moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

}  // namespace Engine
