#pragma once

#include "engine/input/events/PointerEventData.h"

namespace Engine {

// Told when a pointer moves over this object or one of its children.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

}  // namespace Engine
