#pragma once

#include "engine/input/events/PointerEventData.h"

namespace Engine {

// Told when a pointer went down and up on this object without dragging away.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

}  // namespace Engine
