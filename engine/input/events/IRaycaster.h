#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/events/RaycastResult.h"

namespace Engine {

// Something the event system asks for the objects under a point (the UI canvases).
class IRaycaster {
public:
    // Appends the hits at `canvasPosition`, topmost first.
    virtual void Raycast(Vector2 canvasPosition, std::vector<RaycastResult>& out) = 0;
    // Raycasters with a higher sort order are on top; among equals, the one drawn later.
    virtual int sortOrder() const = 0;
    virtual std::uint64_t drawRank() const = 0;

protected:
    ~IRaycaster() = default;
};

}  // namespace Engine
