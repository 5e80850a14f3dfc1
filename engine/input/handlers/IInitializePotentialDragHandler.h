#pragma once

#include "engine/input/events/PointerEventData.h"

namespace Engine {

// Told at the press when this object would take a drag, before the drag threshold is passed.
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

}  // namespace Engine
