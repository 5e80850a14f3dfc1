/*
 * Keeps one shape as a triangle mesh in local space and moves it to the screen each time it is
 * drawn. The shape setters store their numbers in shared fields whose meaning depends on the kind,
 * then try to build the mesh at once; paint and fill changes only mark it dirty. Draw compares the
 * current on-screen scale with the one the mesh was built for, rebuilds if needed, and submits the
 * transformed vertices with the local indices.
 */
#include "engine/render/world/ShapeRenderer.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/world/Camera.h"

namespace Engine {

void ShapeRenderer::SetCircle(float radius) {
    _kind = Kind::Circle;
    _a = radius;
    BuildAhead();
}

void ShapeRenderer::SetRing(float innerRadius, float outerRadius, float startDeg, float sweepDeg) {
    _kind = Kind::Ring;
    _a = innerRadius;
    _b = outerRadius;
    _c = startDeg;
    _d = sweepDeg;
    BuildAhead();
}

void ShapeRenderer::SetRoundedRect(Vector2 size, float cornerRadius) {
    _kind = Kind::RoundedRect;
    _p0 = size;
    _a = cornerRadius;
    BuildAhead();
}

void ShapeRenderer::SetPolygon(std::vector<Vector2> points) {
    _kind = Kind::Polygon;
    _points = std::move(points);
    BuildAhead();
}

void ShapeRenderer::SetCapsule(Vector2 a, Vector2 b, float radius) {
    _kind = Kind::Capsule;
    _p0 = a;
    _p1 = b;
    _a = radius;
    BuildAhead();
}

// For this kind _a holds the line width, not a radius.
void ShapeRenderer::SetPolyline(std::vector<Vector2> points, float width, bool closed) {
    _kind = Kind::Polyline;
    _points = std::move(points);
    _a = width;
    _closed = closed;
    BuildAhead();
}

void ShapeRenderer::SetPaint(Paint paint) {
    if (paint == _paint) return;
    _paint = paint;
    MarkDirty();
}

void ShapeRenderer::SetOutline(Color color, float width) {
    if (color == _outlineColor && width == _outlineWidth) return;
    _outlineColor = color;
    _outlineWidth = std::max(0.f, width);
    BuildAhead();
}

void ShapeRenderer::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so 1.2 on a full shape counts as 1 and causes no
    // rebuild.
    amount = Mathf::Clamp01(amount);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    MarkDirty();
}

const ShapeBuilder& ShapeRenderer::mesh() {
    if (_dirty) Rebuild();
    return _local;
}

void ShapeRenderer::Rebuild() {
    _dirty = false;
    _local.Clear();
    _local.SetYDown(false);
    // With no scale known yet, 100 pixels per unit stands in. _builtDetail stays 0, so the first
    // Draw rebuilds at the real scale.
    _local.SetDetail(_builtDetail > 0.f ? _builtDetail : 100.f);
    const float w = _outlineWidth;
    switch (_kind) {
        case Kind::Circle:
            // Clockwise from the top, as radial fills go.
            _local.Pie({}, _a, 90.f, -360.f * _fillAmount, _paint);
            // The band straddles the edge: radius 0.5 and width 0.1 give a ring from 0.45 to 0.55.
            // The inner radius stops at 0 when the width exceeds the diameter.
            if (w > 0.f) _local.Ring({}, std::max(0.f, _a - w * 0.5f), _a + w * 0.5f, _outlineColor);
            break;
        case Kind::Ring:
            // Neither the outline nor the fill amount affects a ring.
            _local.Ring({}, _a, _b, _paint, _c, _d);
            break;
        case Kind::RoundedRect: {
            Rect r{-_p0.x * 0.5f, -_p0.y * 0.5f, _p0.x, _p0.y};
            _local.RoundedRect(r, _a, _paint, _fillAmount);
            if (w > 0.f) {
                // Grown by half the width on each side: a 2 by 1 rect with width 0.2 becomes 2.2
                // by 1.2, and its corner radius grows by 0.1.
                Rect outer{r.x - w * 0.5f, r.y - w * 0.5f, r.width + w, r.height + w};
                _local.RoundedRectOutline(outer, _a + w * 0.5f, w, _outlineColor);
            }
            break;
        }
        case Kind::Polygon:
            _local.Polygon(_points, _paint);
            if (w > 0.f) _local.Polyline(_points, w, _outlineColor, true);
            break;
        case Kind::Capsule:
            _local.Capsule(_p0, _p1, _a, _paint);
            if (w > 0.f) _local.CapsuleOutline(_p0, _p1, _a, w, _outlineColor);
            break;
        case Kind::Polyline:
            _local.Polyline(_points, _a, _paint, _closed);
            break;
    }
}

void ShapeRenderer::BuildAhead() {
    // A run that draws nothing (the balance simulator) keeps building lazily, which it never does.
    const Camera* camera = Application::isPresenting() && Graphics::hasTarget() ? Camera::main() : nullptr;
    if (!camera) return MarkDirty();
    // The determinant scales areas, so its root scales lengths: 50 pixels per unit on both axes
    // gives 2500, hence 50. The absolute value covers mirrored axes, whose determinant is
    // negative.
    const float detail = std::sqrt(std::fabs(camera->LocalToScreenMatrix(*transform()).determinant()));
    if (detail <= 0.f) return MarkDirty();
    _builtDetail = detail;
    Rebuild();
    // Draw resizes this buffer to the same count, so reserving here spares the first frame that
    // allocation.
    _screen.reserve(_local.vertices().size());
    _builtAhead = true;
}

void ShapeRenderer::Draw(const Camera& camera) {
    Affine2 m = camera.LocalToScreenMatrix(*transform());
    // Pixels per local unit decide the segment counts; rebuild when the on-screen size moved a lot.
    float detail = std::sqrt(std::fabs(m.determinant()));
    if (detail <= 0.f) return;  // collapsed to a point
    // A shape built ahead is built again at its first frame's true size unless that is the size
    // it was built at: the segments follow the first frame, as they would without building ahead.
    if (_builtDetail <= 0.f || (_builtAhead && detail != _builtDetail) || detail > _builtDetail * 1.5f ||
        detail < _builtDetail / 1.5f) {
        // A mesh built at 100 pixels per unit is kept from about 67 up to 150, so a slow zoom does
        // not rebuild it every frame.
        _builtDetail = detail;
        _dirty = true;
    }
    _builtAhead = false;
    if (_dirty) Rebuild();
    auto local = _local.vertices();
    _screen.resize(local.size());
    // Vertex order is kept, which is why the local indices can be submitted unchanged.
    for (std::size_t i = 0; i < local.size(); ++i) _screen[i] = {m.Apply(local[i].position), local[i].color, {}};
    Graphics::DrawTriangles(_screen, _local.indices());
}

}  // namespace Engine
