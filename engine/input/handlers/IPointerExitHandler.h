#pragma once

#include "engine/input/events/PointerEventData.h"

namespace Engine {

// Told when a pointer leaves this object and its children (a finger also leaves when it lifts).
class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;

protected:
    ~IPointerExitHandler() = default;
};

}  // namespace Engine
