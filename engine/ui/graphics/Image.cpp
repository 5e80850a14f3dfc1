/*
 * Builds an image's mesh anew on each draw, in the rect's local space: a quad for a sprite or
 * plain rect, otherwise a generated shape. The fill then cuts the mesh, and only after that is it
 * moved to the screen, tinted and drawn. The mesh and shape builder are shared, so each draw
 * clears them before use.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>

#include "engine/render/ShapeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {
namespace {

// Shared by every image: drawing happens on the main thread, one graphic at a time.
UiMesh& Mesh() {
    static UiMesh mesh;
    return mesh;
}

ShapeBuilder& Shapes() {
    static ShapeBuilder shapes;
    return shapes;
}

// Degrees run counter-clockwise from the right, in y-up local space.
float RadialStartDeg(Image::FillOrigin origin) {
    switch (origin) {
        case Image::FillOrigin::Right: return 0.f;
        case Image::FillOrigin::Top: return 90.f;
        case Image::FillOrigin::Left: return 180.f;
        case Image::FillOrigin::Bottom: return -90.f;
    }
    return -90.f;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Texture> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    // The preferred size comes from the sprite, so the layout above has to be told.
    SetLayoutDirty();
}

void Image::SetShape(Shape shape, float cornerRadius) {
    _shape = shape;
    _cornerRadius = std::max(0.f, cornerRadius);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !_sprite) return;
    // Once both anchors meet, the span adds nothing and sizeDelta is the whole size.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->SetSizeDelta({float(_sprite->width()), float(_sprite->height())});
}

float Image::preferredWidth() const { return _sprite ? float(_sprite->width()) : 0.f; }
float Image::preferredHeight() const { return _sprite ? float(_sprite->height()) : 0.f; }

Rect Image::DrawRect(Rect r) const {
    if (!_preserveAspect || !_sprite || _sprite->height() == 0 || r.height <= 0.f) return r;
    const float spriteRatio = float(_sprite->width()) / float(_sprite->height());
    const Vector2 pivot = rectTransform()->pivot();
    // Sprite relatively wider than the rect: keep the width and cut the height. A 4:1 sprite in a
    // 200 by 100 rect becomes 50 high, and a 0.5 pivot shifts it up by 25.
    if (spriteRatio > r.width / r.height) {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

bool Image::HitTest(Vector2 p, const Rect& r) const {
    // A sprite replaces the shape, so the whole rect counts even when the shape is Circle.
    if (_sprite || _shape != Shape::Circle) return true;
    float radius = std::min(r.width, r.height) * 0.5f;
    return (p - r.center()).sqrMagnitude() <= radius * radius;
}

void Image::ApplyFill(const Rect& r) {
    if (_fillMethod == FillMethod::None || _fillAmount >= 1.f) return;
    UiMesh& mesh = Mesh();
    if (_fillAmount <= 0.f) {
        mesh.Clear();
        return;
    }
    const float f = _fillAmount;
    switch (_fillMethod) {
        case FillMethod::Horizontal:
            // The second vector points to the side that is kept. From the left, with x -50, width
            // 100 and a fill of 0.25, the cut is at -25. Origins other than Right fill from the
            // left.
            if (_fillOrigin == FillOrigin::Right)
                mesh.ClipHalfPlane({r.xMax() - r.width * f, 0.f}, {1.f, 0.f});
            else
                mesh.ClipHalfPlane({r.x + r.width * f, 0.f}, {-1.f, 0.f});
            break;
        case FillMethod::Vertical:
            if (_fillOrigin == FillOrigin::Top)
                mesh.ClipHalfPlane({0.f, r.yMax() - r.height * f}, {0.f, 1.f});
            else
                mesh.ClipHalfPlane({0.f, r.y + r.height * f}, {0.f, -1.f});
            break;
        case FillMethod::Radial360: {
            // Local space is y-up, so clockwise is the negative direction.
            float start = RadialStartDeg(_fillOrigin);
            float sweep = 360.f * f;
            // The wedge extends counter-clockwise from its first angle, so a clockwise fill starts
            // at the far end: from Top at 0.25, it covers 0 to 90 degrees.
            mesh.ClipToWedge(r.center(), {r.width * 0.5f, r.height * 0.5f}, _fillClockwise ? start - sweep : start, sweep);
            break;
        }
        case FillMethod::None: break;
    }
}

void Image::Draw(const UiDrawContext& context) {
    Color color = drawColor();
    color.a *= context.alpha;
    if (color.a <= 0.f) return;
    const Rect r = DrawRect(context.rect);
    if (r.width <= 0.f || r.height <= 0.f) return;

    UiMesh& mesh = Mesh();
    mesh.Clear();
    if (_sprite || _shape == Shape::Rect) {
        mesh.AddQuad(r, {0.f, 0.f, 1.f, 1.f}, Color::white());
    } else {
        ShapeBuilder& shapes = Shapes();
        shapes.Clear();
        shapes.SetYDown(false);
        shapes.SetDetail(context.pixelsPerUnit);
        // The corner radius is capped at half the shorter side: 20 for a 100 by 40 rect.
        if (_shape == Shape::Circle)
            shapes.Circle(r.center(), std::min(r.width, r.height) * 0.5f, Color::white());
        else
            shapes.RoundedRect(r, std::min(_cornerRadius, std::min(r.width, r.height) * 0.5f), Color::white());
        mesh.Append(shapes);
    }
    // Must precede the transform, because the cuts are computed from the local rect.
    ApplyFill(r);
    mesh.Transform(context.localToScreen);
    // The vertices were built white, so tinting gives them the final colour, group alpha included.
    mesh.Tint(color);
    mesh.Draw(_sprite.get());
}

}  // namespace Engine
