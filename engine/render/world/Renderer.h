#pragma once

#include "engine/core/Component.h"

namespace Engine {

class Camera;

// Something drawn in the world. The pipeline draws enabled renderers on active objects sorted by
// sorting layer, then sorting order, then depth (larger world z first, i.e. behind), then hierarchy
// order (depth-first through the scene).
class Renderer : public Component {
public:
    int sortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Draws through Graphics in screen pixels; camera.worldToScreenMatrix() maps world to screen.
    virtual void Draw(const Camera& camera) = 0;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

}  // namespace Engine
