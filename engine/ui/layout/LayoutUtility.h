#pragma once

namespace Engine {

class ILayoutElement;
class RectTransform;

// The sizes layout reads from the enabled ILayoutElements on an object (axis 0 horizontal, 1 vertical).
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the min size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    using Property = float (ILayoutElement::*)() const;
    // The winning value among the elements (see ILayoutElement), or `defaultValue` when none has a say.
    static float GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue);
};

}  // namespace Engine
