/*
 * Holds one object's layout overrides and marks its rect for a rebuild when they change. The size
 * setters share one compare-and-store helper that takes the field by reference, so storing an
 * equal value costs no rebuild.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignore == _ignoreLayout) return;
    _ignoreLayout = ignore;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (priority == _layoutPriority) return;
    _layoutPriority = priority;
    SetDirty();
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::From(transform())); }

}  // namespace Engine
