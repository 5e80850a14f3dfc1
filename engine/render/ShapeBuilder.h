#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Paint.h"
#include "engine/render/Vertex.h"

namespace Engine {

class Texture;

// Triangulates procedural vector shapes into one reusable vertex/index buffer. Each call appends;
// Clear() keeps the capacity, so a builder that is cleared and refilled every frame stops
// allocating once it has seen its largest frame.
//
// Angles are in degrees from +x towards +y of the builder's space, so on a y-down screen a positive
// sweep turns clockwise. Gradients run from the shape's top to its bottom: the smaller y is the top
// when yDown (screen pixels, the default), the larger y otherwise (world units).
// `segments` 0 picks a count from the radius (see SetDetail).
class ShapeBuilder {
public:
    void Clear();
    // Room for `vertices` and `indices` in all, and for shapes of up to `outlinePoints` corners each.
    void Reserve(int vertices, int indices, int outlinePoints = 0);

    // Builder units per pixel, used to pick segment counts: 1 for screen pixels; a world-space
    // builder passes the camera's pixels per unit.
    void SetDetail(float pixelsPerUnit) { _pixelsPerUnit = pixelsPerUnit > 0.f ? pixelsPerUnit : 1.f; }
    void SetYDown(bool yDown) { _yDown = yDown; }

    void Circle(Vector2 center, float radius, Paint paint, int segments = 0);
    // A pie slice: radial fill of a circle by `sweepDeg` (360 * fill amount) from `startDeg`.
    void Pie(Vector2 center, float radius, float startDeg, float sweepDeg, Paint paint, int segments = 0);
    // Annulus or arc of one; inner radius 0 gives a pie.
    void Ring(Vector2 center, float innerRadius, float outerRadius, Paint paint, float startDeg = 0.f,
              float sweepDeg = 360.f, int segments = 0);
    // `fillAmount` < 1 keeps only the left part of the shape (a horizontal bar fill).
    void RoundedRect(Rect rect, float radius, Paint paint, float fillAmount = 1.f);
    // Segments of each corner of a rounded rect of `radius`: RoundedRect adds at most
    // 4 * (that + 1) vertices, for a buffer reserved up front.
    int CornerSegments(float radius) const;
    // A border of `width` inside the rect's edge.
    void RoundedRectOutline(Rect rect, float radius, float width, Paint paint);
    // Convex polygon, points in either winding; fewer than 3 points draw nothing.
    void Polygon(std::span<const Vector2> points, Paint paint);
    // A segment with round ends of `radius`.
    void Capsule(Vector2 a, Vector2 b, float radius, Paint paint);
    // A border of `width` centred on the capsule's edge.
    void CapsuleOutline(Vector2 a, Vector2 b, float radius, float width, Paint paint);
    void Line(Vector2 a, Vector2 b, float width, Paint paint);
    // Joined with mitres (bevelled when too sharp); `closed` joins the last point to the first.
    void Polyline(std::span<const Vector2> points, float width, Paint paint, bool closed = false);

    // Moves the vertices from `firstVertex` on through `m`.
    void Transform(const Affine2& m, int firstVertex = 0);
    // Multiplies the colours from `firstVertex` on by `tint`.
    void Tint(Color tint, int firstVertex = 0);

    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const int> indices() const { return _indices; }
    int vertexCount() const { return int(_vertices.size()); }
    int indexCount() const { return int(_indices.size()); }
    // Bounds of the vertices; an empty rect at the origin when there are none.
    Rect Bounds() const;

    // Graphics::DrawTriangles of the whole buffer.
    void Draw(const Texture* texture = nullptr) const;

private:
    int SegmentsFor(float radius, float sweepDeg, int requested) const;
    // Outline of a rounded rect / capsule into _scratch, with a fixed point count so an outer and an
    // inner outline pair up into a border.
    void RoundedRectPoints(Rect rect, float radius, int cornerSegments);
    void CapsulePoints(Vector2 a, Vector2 b, float radius, int capSegments);
    // Fan over a convex outline; colours from `paint` over `top`..`bottom` (the shape's extent).
    void FillConvex(std::span<const Vector2> points, Paint paint, float top, float bottom);
    void StrokeClosed(std::span<const Vector2> outer, std::span<const Vector2> inner, Paint paint, float top,
                      float bottom);
    Color ColorAt(const Paint& paint, float y, float top, float bottom) const;
    void PaintExtent(std::span<const Vector2> points, float& top, float& bottom) const;
    int AddVertex(Vector2 p, Color c);

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Vector2> _scratch;
    std::vector<Vector2> _scratch2;
    float _pixelsPerUnit = 1.f;
    bool _yDown = true;
};

}  // namespace Engine
