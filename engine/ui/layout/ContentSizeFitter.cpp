/*
 * Resizes its own rect on each axis to the min or preferred size its layout elements report.
 * Changing a mode or toggling the component only marks the rect; the size is applied when a
 * rebuild calls Fit.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine {

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
    if (_fit[axis] == mode) return;
    _fit[axis] = mode;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = RectTransform::From(transform());
    // An unconstrained axis keeps whatever size it has.
    if (!rt || _fit[axis] == FitMode::Unconstrained) return;
    float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::From(transform())); }

}  // namespace Engine
