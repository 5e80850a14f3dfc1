#include "engine/ui/graphics/UiMesh.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/ShapeBuilder.h"

namespace Engine {
namespace {

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.color + (b.color - a.color) * t, a.uv + (b.uv - a.uv) * t};
}

Vector2 Direction(float deg, Vector2 scale) {
    float r = deg * Mathf::Deg2Rad;
    return {std::cos(r) * scale.x, std::sin(r) * scale.y};
}

}  // namespace

void UiMesh::Clear() {
    _vertices.clear();
    _indices.clear();
}

void UiMesh::AddQuad(const Rect& r, const Rect& uv, Color color) {
    int base = int(_vertices.size());
    // Local space is y-up: the rect's top edge (yMax) shows the texture's top row. The corners go
    // top-left first, clockwise on screen: SDL's software renderer turns quads into blits and
    // misreads the texture coordinates of one that starts at the bottom-left.
    _vertices.push_back({{r.x, r.yMax()}, color, {uv.x, uv.y}});
    _vertices.push_back({{r.xMax(), r.yMax()}, color, {uv.xMax(), uv.y}});
    _vertices.push_back({{r.xMax(), r.y}, color, {uv.xMax(), uv.yMax()}});
    _vertices.push_back({{r.x, r.y}, color, {uv.x, uv.yMax()}});
    for (int i : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + i);
}

void UiMesh::Append(const ShapeBuilder& shapes) {
    int base = int(_vertices.size());
    _vertices.insert(_vertices.end(), shapes.vertices().begin(), shapes.vertices().end());
    for (int i : shapes.indices()) _indices.push_back(base + i);
}

void UiMesh::ClipHalfPlane(Vector2 point, Vector2 normal) {
    _clippedVertices.clear();
    _clippedIndices.clear();
    auto side = [&](const Vertex& v) { return Vector2::Dot(v.position - point, normal); };
    for (std::size_t t = 0; t + 2 < _indices.size(); t += 3) {
        // One triangle against one plane leaves at most a quad.
        Vertex out[4];
        int n = 0;
        for (int k = 0; k < 3; ++k) {
            const Vertex& a = _vertices[std::size_t(_indices[t + std::size_t(k)])];
            const Vertex& b = _vertices[std::size_t(_indices[t + std::size_t((k + 1) % 3)])];
            float da = side(a), db = side(b);
            if (da >= 0.f) out[n++] = a;
            if ((da >= 0.f) != (db >= 0.f)) out[n++] = Lerp(a, b, da / (da - db));
        }
        if (n < 3) continue;
        int base = int(_clippedVertices.size());
        _clippedVertices.insert(_clippedVertices.end(), out, out + n);
        for (int k = 1; k + 1 < n; ++k) {
            _clippedIndices.push_back(base);
            _clippedIndices.push_back(base + k);
            _clippedIndices.push_back(base + k + 1);
        }
    }
    _vertices.swap(_clippedVertices);
    _indices.swap(_clippedIndices);
}

void UiMesh::ClipConvexWedge(Vector2 center, Vector2 halfExtents, float startDeg, float sweepDeg) {
    Vector2 from = Direction(startDeg, halfExtents);
    Vector2 to = Direction(startDeg + sweepDeg, halfExtents);
    ClipHalfPlane(center, {-from.y, from.x});  // left of the start ray
    ClipHalfPlane(center, {to.y, -to.x});      // right of the end ray
}

void UiMesh::ClipToWedge(Vector2 center, Vector2 halfExtents, float startDeg, float sweepDeg) {
    if (sweepDeg >= 360.f) return;
    if (sweepDeg <= 0.f) {
        Clear();
        return;
    }
    if (sweepDeg <= 180.f) {
        ClipConvexWedge(center, halfExtents, startDeg, sweepDeg);
        return;
    }
    // Wider than a half turn the wedge is not convex: cut it as two halves and join them.
    _savedVertices.assign(_vertices.begin(), _vertices.end());
    _savedIndices.assign(_indices.begin(), _indices.end());
    ClipConvexWedge(center, halfExtents, startDeg, 180.f);
    _vertices.swap(_savedVertices);
    _indices.swap(_savedIndices);
    ClipConvexWedge(center, halfExtents, startDeg + 180.f, sweepDeg - 180.f);
    int base = int(_vertices.size());
    _vertices.insert(_vertices.end(), _savedVertices.begin(), _savedVertices.end());
    for (int i : _savedIndices) _indices.push_back(base + i);
}

void UiMesh::Transform(const Affine2& m) {
    for (Vertex& v : _vertices) v.position = m.Apply(v.position);
}

void UiMesh::Tint(Color tint) {
    for (Vertex& v : _vertices) v.color = v.color * tint;
}

void UiMesh::SnapToPixel() {
    if (_vertices.empty()) return;
    Vector2 p = _vertices.front().position;
    Vector2 shift{std::round(p.x) - p.x, std::round(p.y) - p.y};
    for (Vertex& v : _vertices) v.position += shift;
}

void UiMesh::Draw(const Texture* texture) const {
    if (!_indices.empty()) Graphics::DrawTriangles(_vertices, _indices, texture);
}

}  // namespace Engine
