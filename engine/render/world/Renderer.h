#pragma once

#include "engine/core/Component.h"

namespace Engine {

class Camera;
class CacheKey;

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

    // Backdrop renderers that come first in the draw order (the background and the board grid) are
    // drawn into one cached picture, which frames copy until one of them changes. Only renderers
    // that can describe their pixels (AddToCacheKey returns true) take part.
    bool backdrop() const { return _backdrop; }
    void SetBackdrop(bool backdrop) { _backdrop = backdrop; }
    // Adds everything that decides this renderer's pixels on `camera` to `key`; false when it cannot
    // tell (it is then drawn every frame).
    virtual bool AddToCacheKey(const Camera& camera, CacheKey& key) const {
        (void)camera;
        (void)key;
        return false;
    }

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    bool _backdrop = false;
};

}  // namespace Engine
