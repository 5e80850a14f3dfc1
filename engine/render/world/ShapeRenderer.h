#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/world/Renderer.h"

namespace Engine {

// One procedural shape in the object's local space (world units, y-up, centred on the object unless
// its points say otherwise), with an optional outline. The mesh is built when the shape changes and
// only moved to the screen each frame.
class ShapeRenderer : public Renderer {
public:
    enum class Kind { Circle, Ring, RoundedRect, Polygon, Capsule, Polyline };

    void SetCircle(float radius);
    // Arc angles in degrees, counter-clockwise from +x.
    void SetRing(float innerRadius, float outerRadius, float startDeg = 0.f, float sweepDeg = 360.f);
    void SetRoundedRect(Vector2 size, float cornerRadius);
    // Convex outline.
    void SetPolygon(std::vector<Vector2> points);
    void SetCapsule(Vector2 a, Vector2 b, float radius);
    void SetPolyline(std::vector<Vector2> points, float width, bool closed = false);

    Kind kind() const { return _kind; }
    const Paint& paint() const { return _paint; }
    void SetPaint(Paint paint);
    void SetColor(Color color) { SetPaint(Paint(color)); }
    Color outlineColor() const { return _outlineColor; }
    float outlineWidth() const { return _outlineWidth; }
    // Width in world units; 0 draws no outline. Circles, rounded rects, polygons and capsules only.
    void SetOutline(Color color, float width);
    // Circles fill clockwise from the top, rounded rects from the left; 1 is whole.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // The local-space mesh (built on demand); tests check it.
    const ShapeBuilder& mesh();

    void Draw(const Camera& camera) override;

private:
    void Rebuild();
    void MarkDirty() { _dirty = true; }
    // Builds the new shape at once at the size the main camera shows it, so an object made ahead
    // of use (a pooled arrow) draws its first frame without growing its buffers.
    void BuildAhead();

    Kind _kind = Kind::Circle;
    float _a = 0.5f, _b = 0.f, _c = 0.f, _d = 360.f;  // kind-specific numbers
    Vector2 _p0{}, _p1{};
    std::vector<Vector2> _points;
    bool _closed = false;
    Paint _paint;
    Color _outlineColor = Color::black();
    float _outlineWidth = 0.f;
    float _fillAmount = 1.f;
    float _builtDetail = 0.f;
    bool _dirty = true;
    bool _builtAhead = false;  // built by BuildAhead and not drawn since
    ShapeBuilder _local;
    std::vector<Vertex> _screen;
};

}  // namespace Engine
