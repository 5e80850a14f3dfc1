/*
 * Resolves the size an object wants from its enabled layout elements, with one scan shared by the
 * min, preferred and flexible queries.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property, float defaultValue) {
    float value = defaultValue;
    int bestPriority = INT_MIN;
    for (const auto& c : rect.gameObject()->components()) {
        if (!c->isActiveAndEnabled()) continue;
        const auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e) continue;
        int priority = e->layoutPriority();
        if (priority < bestPriority) continue;
        float v = (e->*property)();
        // Skipped before the best priority is raised, so an element without a say cannot block a
        // lower one: -1 at priority 1 and 50 at priority 0 give 50, while 30 at priority 1 beats
        // that 50.
        if (v < 0.f) continue;
        if (priority > bestPriority) {
            value = v;
            bestPriority = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // The two values may come from different elements, so they can disagree: min 80 with preferred
    // 50 gives 80.
    return std::max(GetMinSize(rect, axis),
                    GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight,
                                      0.f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.f);
}

}  // namespace Engine
