/*
 * Turns shapes into coloured triangles appended to one vertex list and one index list. Circles,
 * pies, capsules and rounded rects lay their outline in _scratch and pass it to FillConvex;
 * borders pair an outer and an inner outline in StrokeClosed; Ring and Polyline write their own
 * strips of quads. ColorAt colours a vertex by where its y lies between the shape's top and
 * bottom, which _yDown puts in order. Indices count from the start of the whole buffer, so each
 * shape first notes the vertex count as its base. The scratch lists are overwritten from one shape
 * to the next.
 */
#include "engine/render/ShapeBuilder.h"

#include <cmath>

#include "engine/render/Graphics.h"

namespace Engine {
namespace {

constexpr float kMaxDeviation = 0.3f;  // pixels between a chord and its arc
// Cap for a count picked from the radius; a requested count may reach four times this, 640.
constexpr int kMaxSegments = 160;

Vector2 OnCircle(Vector2 c, float r, float deg) {
    float a = deg * Mathf::Deg2Rad;
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// A quarter turn from +x towards +y with the length kept: (1, 0) becomes (0, 1).
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

}  // namespace

void ShapeBuilder::Clear() {
    _vertices.clear();
    _indices.clear();
}

void ShapeBuilder::Reserve(int vertices, int indices, int outlinePoints) {
    _vertices.reserve(std::size_t(std::max(0, vertices)));
    _indices.reserve(std::size_t(std::max(0, indices)));
    _scratch.reserve(std::size_t(std::max(0, outlinePoints)));
}

int ShapeBuilder::SegmentsFor(float radius, float sweepDeg, int requested) const {
    if (requested > 0) return std::min(requested, kMaxSegments * 4);
    float turn = std::min(std::fabs(sweepDeg), 360.f) / 360.f;
    // Twelve segments for a full turn and never under two, so a 90 degree corner gets at least 3
    // however small it is.
    int minimum = std::max(2, int(std::ceil(12.f * turn)));
    // Fewest segments whose chords stray at most kMaxDeviation pixels from the true arc: large
    // shapes stay round without paying for a triangle every few pixels.
    float pixels = std::fabs(radius) * _pixelsPerUnit;
    // Also keeps the next step defined: a zero radius would divide by zero, and one under half the
    // deviation would take acos below -1.
    if (pixels <= kMaxDeviation) return minimum;
    // A chord over the angle step strays r * (1 - cos(step / 2)) from its arc, solved here for
    // step. A full circle of 30 pixels gives 2 * acos(0.99), about 0.283 radians, and so 23
    // segments.
    float step = 2.f * std::acos(1.f - kMaxDeviation / pixels);
    return Mathf::Clamp(int(std::ceil(2.f * Mathf::PI * turn / step)), minimum, kMaxSegments);
}

Color ShapeBuilder::ColorAt(const Paint& paint, float y, float top, float bottom) const {
    // Equal ends would divide by zero below. The fraction works for either direction of y: top 30,
    // bottom 10 and y 25 give -5 / -20, a quarter of the way down.
    if (paint.isSolid() || top == bottom) return paint.top;
    return Color::Lerp(paint.top, paint.bottom, (y - top) / (bottom - top));
}

void ShapeBuilder::PaintExtent(std::span<const Vector2> points, float& top, float& bottom) const {
    float lo = points.empty() ? 0.f : points[0].y, hi = lo;
    for (Vector2 p : points) {
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    top = _yDown ? lo : hi;
    bottom = _yDown ? hi : lo;
}

int ShapeBuilder::AddVertex(Vector2 p, Color c) {
    _vertices.push_back({p, c, {}});
    return int(_vertices.size()) - 1;
}

void ShapeBuilder::FillConvex(std::span<const Vector2> points, Paint paint, float top, float bottom) {
    // Later duplicates are judged against the last vertex kept, and the base check stops the first
    // point from being compared with the previous shape's last vertex.
    int base = int(_vertices.size());
    // Coincident neighbours (square corners, a pill's meeting arcs) would only add slivers.
    for (Vector2 p : points)
        if (int(_vertices.size()) == base || (p - _vertices.back().position).sqrMagnitude() > 1e-10f)
            AddVertex(p, ColorAt(paint, p.y, top, bottom));
    // The loop compares neighbours only. An outline whose end meets its start, such as a pill
    // whose height is twice its radius, loses the repeated last point here.
    if (int(_vertices.size()) - base > 1 && (_vertices.back().position - _vertices[std::size_t(base)].position).sqrMagnitude() <= 1e-10f)
        _vertices.pop_back();
    int count = int(_vertices.size()) - base;
    // Fewer than three distinct points enclose nothing; the vertices already added are taken back
    // so that none stay behind without triangles.
    if (count < 3) {
        _vertices.resize(std::size_t(base));
        return;
    }
    // Each triangle starts at the first vertex: four points from base 10 give (10, 11, 12) and
    // (10, 12, 13).
    for (int i = 1; i + 1 < count; ++i) {
        _indices.push_back(base);
        _indices.push_back(base + i);
        _indices.push_back(base + i + 1);
    }
}

void ShapeBuilder::StrokeClosed(std::span<const Vector2> outer, std::span<const Vector2> inner, Paint paint,
                                float top, float bottom) {
    int n = int(std::min(outer.size(), inner.size()));
    if (n < 2) return;
    int base = int(_vertices.size());
    // Outer and inner vertices alternate, so pair i sits at base + 2 * i and the index after it.
    // Both outlines must start at the same place and run the same way, or the quads twist.
    for (int i = 0; i < n; ++i) {
        AddVertex(outer[std::size_t(i)], ColorAt(paint, outer[std::size_t(i)].y, top, bottom));
        AddVertex(inner[std::size_t(i)], ColorAt(paint, inner[std::size_t(i)].y, top, bottom));
    }
    // The modulo joins the last pair to the first: with base 0 and four pairs, the last step gives
    // (6, 0, 1) and (6, 1, 7).
    for (int i = 0; i < n; ++i) {
        int o0 = base + 2 * i, i0 = o0 + 1;
        int o1 = base + 2 * ((i + 1) % n), i1 = o1 + 1;
        _indices.insert(_indices.end(), {o0, o1, i1, o0, i1, i0});
    }
}

void ShapeBuilder::Circle(Vector2 center, float radius, Paint paint, int segments) {
    if (radius <= 0.f) return;
    // A requested count of 1 or 2 would enclose no area, hence the floor of 3. The start point is
    // not repeated at 360 degrees, since the fan's last edge closes the outline.
    int n = std::max(3, SegmentsFor(radius, 360.f, segments));
    _scratch.clear();
    for (int i = 0; i < n; ++i) _scratch.push_back(OnCircle(center, radius, 360.f * float(i) / float(n)));
    float top = _yDown ? center.y - radius : center.y + radius;
    float bottom = _yDown ? center.y + radius : center.y - radius;
    FillConvex(_scratch, paint, top, bottom);
}

void ShapeBuilder::Pie(Vector2 center, float radius, float startDeg, float sweepDeg, Paint paint, int segments) {
    // A full turn has no straight cuts, so the centre and startDeg are not needed.
    if (std::fabs(sweepDeg) >= 360.f) return Circle(center, radius, paint, segments);
    if (radius <= 0.f || sweepDeg == 0.f) return;
    int n = SegmentsFor(radius, sweepDeg, segments);
    // The centre leads the fan, so a sweep past 180 degrees (not convex) still triangulates.
    _scratch.clear();
    _scratch.push_back(center);
    // An arc needs both of its ends, one point more than its segments: 90 degrees in 3 segments
    // gives points at 0, 30, 60 and 90.
    for (int i = 0; i <= n; ++i) _scratch.push_back(OnCircle(center, radius, startDeg + sweepDeg * float(i) / float(n)));
    float top = _yDown ? center.y - radius : center.y + radius;
    float bottom = _yDown ? center.y + radius : center.y - radius;
    FillConvex(_scratch, paint, top, bottom);
}

void ShapeBuilder::Ring(Vector2 center, float innerRadius, float outerRadius, Paint paint, float startDeg,
                        float sweepDeg, int segments) {
    if (innerRadius <= 0.f) return Pie(center, outerRadius, startDeg, sweepDeg, paint, segments);
    if (outerRadius <= innerRadius || sweepDeg == 0.f) return;
    bool full = std::fabs(sweepDeg) >= 360.f;
    if (full) sweepDeg = 360.f;
    // The outer radius sets the count because its chords stray furthest; the inner edge uses the
    // same angles so the points pair up.
    int n = std::max(3, SegmentsFor(outerRadius, sweepDeg, segments));
    float top = _yDown ? center.y - outerRadius : center.y + outerRadius;
    float bottom = _yDown ? center.y + outerRadius : center.y - outerRadius;
    int base = int(_vertices.size());
    // A full ring shares its first pair as its last, so 12 segments need 12 pairs, while an arc
    // needs 13. The modulo below therefore wraps for a full ring only.
    int points = full ? n : n + 1;
    for (int i = 0; i < points; ++i) {
        float deg = startDeg + sweepDeg * float(i) / float(n);
        Vector2 o = OnCircle(center, outerRadius, deg), in = OnCircle(center, innerRadius, deg);
        AddVertex(o, ColorAt(paint, o.y, top, bottom));
        AddVertex(in, ColorAt(paint, in.y, top, bottom));
    }
    for (int i = 0; i < n; ++i) {
        int o0 = base + 2 * i, i0 = o0 + 1;
        int o1 = base + 2 * ((i + 1) % points), i1 = o1 + 1;
        _indices.insert(_indices.end(), {o0, o1, i1, o0, i1, i0});
    }
}

void ShapeBuilder::RoundedRectPoints(Rect rect, float radius, int cornerSegments) {
    // Beyond half the shorter side, opposite corner arcs would cross: a 100 by 20 rect asked for
    // radius 50 gets 10, a pill.
    radius = Mathf::Clamp(radius, 0.f, std::min(rect.width, rect.height) * 0.5f);
    _scratch.clear();
    // Corner centres in the order that walks the outline through increasing angle.
    const Vector2 centers[4] = {{rect.xMax() - radius, rect.yMax() - radius},
                                {rect.x + radius, rect.yMax() - radius},
                                {rect.x + radius, rect.y + radius},
                                {rect.xMax() - radius, rect.y + radius}};
    // Writes 4 * (cornerSegments + 1) points even at radius 0, where a corner's points coincide.
    // Borders rely on that fixed count, and FillConvex drops the repeats. cornerSegments must be
    // at least 1, as it divides the angle.
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= cornerSegments; ++i)
            _scratch.push_back(OnCircle(centers[c], radius, 90.f * float(c) + 90.f * float(i) / float(cornerSegments)));
}

int ShapeBuilder::CornerSegments(float radius) const { return std::max(1, SegmentsFor(radius, 90.f, 0)); }

void ShapeBuilder::RoundedRect(Rect rect, float radius, Paint paint, float fillAmount) {
    if (rect.width <= 0.f || rect.height <= 0.f || fillAmount <= 0.f) return;
    RoundedRectPoints(rect, radius, CornerSegments(radius));
    // The gradient spans the full rect, so a partial fill keeps the colours it would have at full
    // width.
    float top = _yDown ? rect.y : rect.yMax(), bottom = _yDown ? rect.yMax() : rect.y;
    if (fillAmount >= 1.f) return FillConvex(_scratch, paint, top, bottom);
    // Clip the convex outline by the fill edge: it stays convex, so the fan still works.
    float edge = rect.x + rect.width * fillAmount;
    _scratch2.clear();
    for (std::size_t i = 0; i < _scratch.size(); ++i) {
        Vector2 a = _scratch[i], b = _scratch[(i + 1) % _scratch.size()];
        bool aIn = a.x <= edge, bIn = b.x <= edge;
        if (aIn) _scratch2.push_back(a);
        // One end in and one out means the two x values differ, so t never divides by zero. With
        // the edge at 25, a side from (20, 0) to (40, 10) has t 0.25 and is cut at (25, 2.5).
        if (aIn != bIn) {
            float t = (edge - a.x) / (b.x - a.x);
            _scratch2.push_back({edge, a.y + (b.y - a.y) * t});
        }
    }
    FillConvex(_scratch2, paint, top, bottom);
}

void ShapeBuilder::RoundedRectOutline(Rect rect, float radius, float width, Paint paint) {
    if (rect.width <= 0.f || rect.height <= 0.f || width <= 0.f) return;
    // Keeps the inner rect from turning inside out: width 15 on a 100 by 20 rect becomes 10, and
    // the border closes over the middle.
    width = std::min(width, std::min(rect.width, rect.height) * 0.5f);
    int segments = CornerSegments(radius);
    // The inner outline goes first and is copied away, because the next call refills _scratch with
    // the outer one. Both use one segment count so that they pair point by point.
    RoundedRectPoints({rect.x + width, rect.y + width, rect.width - 2.f * width, rect.height - 2.f * width},
                      std::max(0.f, radius - width), segments);
    _scratch2.assign(_scratch.begin(), _scratch.end());
    RoundedRectPoints(rect, radius, segments);
    float top = _yDown ? rect.y : rect.yMax(), bottom = _yDown ? rect.yMax() : rect.y;
    StrokeClosed(_scratch, _scratch2, paint, top, bottom);
}

void ShapeBuilder::Polygon(std::span<const Vector2> points, Paint paint) {
    float top, bottom;
    PaintExtent(points, top, bottom);
    FillConvex(points, paint, top, bottom);
}

void ShapeBuilder::CapsulePoints(Vector2 a, Vector2 b, float radius, int capSegments) {
    Vector2 dir = (b - a).normalized();
    // Coincident ends have no direction; any will do, since the two half circles then make a full
    // one.
    if (dir.sqrMagnitude() == 0.f) dir = {1.f, 0.f};
    float base = std::atan2(dir.y, dir.x) * Mathf::Rad2Deg;
    _scratch.clear();
    // Half a turn around b, then half around a; the straight sides are the steps between the arcs.
    // From (0, 0) to (10, 0) with radius 2 it runs (10, -2), (12, 0), (10, 2), then (0, 2), (-2,
    // 0), (0, -2).
    for (int i = 0; i <= capSegments; ++i) _scratch.push_back(OnCircle(b, radius, base - 90.f + 180.f * float(i) / float(capSegments)));
    for (int i = 0; i <= capSegments; ++i) _scratch.push_back(OnCircle(a, radius, base + 90.f + 180.f * float(i) / float(capSegments)));
}

void ShapeBuilder::Capsule(Vector2 a, Vector2 b, float radius, Paint paint) {
    if (radius <= 0.f) return;
    CapsulePoints(a, b, radius, std::max(2, SegmentsFor(radius, 180.f, 0)));
    float top, bottom;
    PaintExtent(_scratch, top, bottom);
    FillConvex(_scratch, paint, top, bottom);
}

void ShapeBuilder::CapsuleOutline(Vector2 a, Vector2 b, float radius, float width, Paint paint) {
    if (radius <= 0.f || width <= 0.f) return;
    int segments = std::max(2, SegmentsFor(radius + width * 0.5f, 180.f, 0));
    // Radius 10 and width 4 give outlines at 8 and 12. A width over twice the radius shrinks the
    // inner caps to the points a and b, with the count unchanged.
    CapsulePoints(a, b, std::max(0.f, radius - width * 0.5f), segments);
    _scratch2.assign(_scratch.begin(), _scratch.end());
    CapsulePoints(a, b, radius + width * 0.5f, segments);
    float top, bottom;
    PaintExtent(_scratch, top, bottom);
    StrokeClosed(_scratch, _scratch2, paint, top, bottom);
}

void ShapeBuilder::Line(Vector2 a, Vector2 b, float width, Paint paint) {
    Vector2 n = Perp((b - a).normalized()) * (width * 0.5f);
    // Coincident ends draw nothing here, where Capsule would still draw a disc.
    if (n.sqrMagnitude() == 0.f || width <= 0.f) return;
    const Vector2 quad[4] = {a + n, b + n, b - n, a - n};
    Polygon(quad, paint);
}

void ShapeBuilder::Polyline(std::span<const Vector2> points, float width, Paint paint, bool closed) {
    if (width <= 0.f) return;
    // Drop repeated points: a zero-length segment has no direction.
    _scratch.clear();
    for (Vector2 p : points)
        if (_scratch.empty() || (p - _scratch.back()).sqrMagnitude() > 1e-12f) _scratch.push_back(p);
    // A closed path may repeat its first point at the end; kept, it would make a segment without
    // direction across the join.
    if (closed && _scratch.size() > 2 && (_scratch.front() - _scratch.back()).sqrMagnitude() <= 1e-12f)
        _scratch.pop_back();
    int n = int(_scratch.size());
    if (n < 2) return;
    // Closing two points would only run back over the same segment.
    if (n == 2) closed = false;
    float half = width * 0.5f;
    float top, bottom;
    PaintExtent(_scratch, top, bottom);
    // The edges lie up to half a width beyond the points, so a level line still gets a gradient
    // across its thickness.
    if (_yDown) top -= half, bottom += half;
    else top += half, bottom -= half;

    int base = int(_vertices.size());
    for (int i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i < n - 1;
        Vector2 p = _scratch[std::size_t(i)];
        Vector2 in = hasPrev ? (p - _scratch[std::size_t((i + n - 1) % n)]).normalized() : Vector2{};
        Vector2 out = hasNext ? (_scratch[std::size_t((i + 1) % n)] - p).normalized() : Vector2{};
        // An open end borrows the direction of its only segment, so the mitre equals the normal
        // and the end is cut square.
        if (!hasPrev) in = out;
        if (!hasNext) out = in;
        Vector2 normal = Perp(in), miter = Perp((in + out).normalized());
        // The cosine of half the turn. Dividing by it keeps the sides parallel at full width: a
        // right-angle turn at width 10 gives 5 / 0.707, about 7.07 from the point to each corner.
        float cosHalf = Vector2::Dot(miter, normal);
        // Past about 150 degrees of turn the mitre would spike: clamp its length (a bevel-like join).
        float length = cosHalf > 0.25f ? half / cosHalf : half * 4.f;
        if (miter.sqrMagnitude() == 0.f) miter = normal, length = half;  // a full U-turn
        Vector2 l = p + miter * length, r = p - miter * length;
        AddVertex(l, ColorAt(paint, l.y, top, bottom));
        AddVertex(r, ColorAt(paint, r.y, top, bottom));
    }
    int segmentsCount = closed ? n : n - 1;
    for (int i = 0; i < segmentsCount; ++i) {
        int l0 = base + 2 * i, r0 = l0 + 1;
        int l1 = base + 2 * ((i + 1) % n), r1 = l1 + 1;
        _indices.insert(_indices.end(), {l0, l1, r1, l0, r1, r0});
    }
}

// To move a single shape, take vertexCount() before adding it and pass that as firstVertex.
// Segment counts were settled when the shape was added, so enlarging it here lengthens its chords.
void ShapeBuilder::Transform(const Affine2& m, int firstVertex) {
    for (std::size_t i = std::size_t(std::max(0, firstVertex)); i < _vertices.size(); ++i)
        _vertices[i].position = m.Apply(_vertices[i].position);
}

// Works on the stored colours, so a second call over the same vertices tints them again.
void ShapeBuilder::Tint(Color tint, int firstVertex) {
    for (std::size_t i = std::size_t(std::max(0, firstVertex)); i < _vertices.size(); ++i)
        _vertices[i].color = _vertices[i].color * tint;
}

Rect ShapeBuilder::Bounds() const {
    if (_vertices.empty()) return {};
    // Starts from a real vertex, not from zero, so a shape away from the origin does not get
    // bounds that stretch to it.
    Vector2 lo = _vertices[0].position, hi = lo;
    for (const Vertex& v : _vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The buffer stays as it is, so it can be drawn again, and later shapes add to it until Clear.
void ShapeBuilder::Draw(const Texture* texture) const { Graphics::DrawTriangles(_vertices, _indices, texture); }

}  // namespace Engine
