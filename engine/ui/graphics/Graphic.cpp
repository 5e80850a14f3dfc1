/*
 * Ties a graphic to the RectTransform slot from which the canvas draws it. Enabling, disabling or
 * changing the raycast flag invalidates the collected trees; colour and tint do not.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

void Graphic::Awake() {
    _rect = RectTransform::From(transform());
    if (!_rect) {
        Log::Error("UI graphic on '" + name() + "' needs a RectTransform; it will not be drawn");
        return;
    }
    // _rect is already set here, so a rejected second graphic still has a rectTransform.
    if (_rect->_graphic) {
        Log::Error("'" + name() + "' already has a graphic; the second one is not drawn");
        return;
    }
    _rect->_graphic = this;
}

void Graphic::SetRaycastTarget(bool target) {
    if (target == _raycastTarget) return;
    _raycastTarget = target;
    Canvas::InvalidateDrawLists();
}

void Graphic::OnEnable() { Canvas::InvalidateDrawLists(); }
void Graphic::OnDisable() { Canvas::InvalidateDrawLists(); }

void Graphic::OnDestroy() {
    // Clears the slot only if this graphic owns it.
    if (_rect && _rect->_graphic == this) _rect->_graphic = nullptr;
}

void Graphic::SetLayoutDirty() {
    if (_rect) LayoutRebuilder::MarkLayoutForRebuild(_rect);
}

}  // namespace Engine
