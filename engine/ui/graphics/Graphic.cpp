#include "engine/ui/graphics/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

bool Graphic::HitTest(Vector2 localPoint) const { return _rect && _rect->rect().Contains(localPoint); }

void Graphic::Awake() {
    _rect = RectTransform::From(transform());
    if (!_rect) {
        Log::Error("UI graphic on '" + name() + "' needs a RectTransform; it will not be drawn");
        return;
    }
    if (_rect->_graphic) {
        Log::Error("'" + name() + "' already has a graphic; the second one is not drawn");
        return;
    }
    _rect->_graphic = this;
}

void Graphic::OnDestroy() {
    if (_rect && _rect->_graphic == this) _rect->_graphic = nullptr;
}

void Graphic::SetLayoutDirty() {
    if (_rect) LayoutRebuilder::MarkLayoutForRebuild(_rect);
}

}  // namespace Engine
