/*
 * Registers the mask on its RectTransform, where the canvas walk finds it, and invalidates the
 * collected trees when it goes on or off.
 */
#include "engine/ui/core/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine {

void RectMask2D::Awake() {
    RectTransform* rt = RectTransform::From(transform());
    if (!rt) {
        Log::Error("RectMask2D on '" + name() + "' needs a RectTransform; it clips nothing");
        return;
    }
    if (!rt->_mask) rt->_mask = this;
}

void RectMask2D::OnEnable() { Canvas::InvalidateDrawLists(); }
void RectMask2D::OnDisable() { Canvas::InvalidateDrawLists(); }

void RectMask2D::OnDestroy() {
    RectTransform* rt = RectTransform::From(transform());
    // A second mask never took the slot, so its destruction must not empty it.
    if (rt && rt->_mask == this) rt->_mask = nullptr;
}

}  // namespace Engine
