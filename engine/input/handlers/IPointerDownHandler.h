#pragma once

#include "engine/input/events/PointerEventData.h"

namespace Engine {

// Told when a pointer goes down on this object or a child without a handler of its own.
class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

}  // namespace Engine
