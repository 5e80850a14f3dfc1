#pragma once

#include <memory>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

class Texture;

// A sprite, or a procedural shape, filling the rect in the graphic's colour. With a fill method it
// shows only `fillAmount` of itself: a bar from one edge, or a clockwise (or not) sweep from an edge
// around the centre. Its preferred layout size is the sprite's pixel size.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Shape { Rect, RoundedRect, Circle };
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    // Horizontal fills from Left or Right, vertical from Bottom or Top; a radial sweep starts at any.
    enum class FillOrigin { Left, Right, Bottom, Top };

    const std::shared_ptr<const Texture>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Texture> sprite);
    // Drawn when there is no sprite. The circle is the largest one centred in the rect.
    Shape shape() const { return _shape; }
    float cornerRadius() const { return _cornerRadius; }
    void SetShape(Shape shape, float cornerRadius = 0.f);

    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    FillOrigin fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    // Shrinks the drawn sprite to its own aspect ratio inside the rect, placed by the pivot.
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    // Sizes the rect to the sprite's pixels (anchors drawn together). Nothing without a sprite.
    void SetNativeSize();

    bool HitTest(Vector2 localPoint, const Rect& rect) const override;

    float minWidth() const override { return 0.f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.f; }
    float minHeight() const override { return 0.f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.f; }

protected:
    void Draw(const UiDrawContext& context) override;

private:
    // The part of `r` the sprite or shape is drawn in.
    Rect DrawRect(Rect r) const;
    void ApplyFill(const Rect& r);

    std::shared_ptr<const Texture> _sprite;
    Shape _shape = Shape::Rect;
    float _cornerRadius = 0.f;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1.f;
    FillOrigin _fillOrigin = FillOrigin::Left;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace Engine
