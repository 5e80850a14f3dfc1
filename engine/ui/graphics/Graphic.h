#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/graphics/UiDrawContext.h"

namespace Engine {

class RectTransform;

// Something a canvas draws in its rect, and what pointer raycasts hit. One per object; the canvas
// draws its subtree parent first, children after in sibling order, so later means on top.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Multiplies the colour. Transitions (button tints) drive it, so the authored colour stays.
    Color tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    Color drawColor() const { return _color * _tint; }
    // Whether pointer raycasts hit it (an invisible graphic can still catch taps).
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target);

    // nullptr (and an error at wake-up) on an object without a RectTransform.
    RectTransform* rectTransform() const { return _rect; }

    // Whether a point of its rect, in local space, hits it (a round image is hit inside its circle).
    virtual bool HitTest(Vector2 /*localPoint*/, const Rect& /*rect*/) const { return true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void Draw(const UiDrawContext& context) = 0;
    // Tells the layout above that this graphic's preferred size changed.
    void SetLayoutDirty();

private:
    friend class Canvas;

    RectTransform* _rect = nullptr;
    Color _color = Color::white();
    Color _tint = Color::white();
    bool _raycastTarget = true;
};

}  // namespace Engine
