#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/Vertex.h"

namespace Engine {

class ShapeBuilder;
class Texture;

// Triangles of one graphic in its local space, cut to a fill amount and sent to Graphics. Buffers
// keep their capacity between frames.
class UiMesh {
public:
    void Clear();
    // `uv` is the part of the texture shown, in texture space (origin top-left, y down).
    void AddQuad(const Rect& rect, const Rect& uv, Color color);
    void Append(const ShapeBuilder& shapes);
    // Keeps what lies on the side of the line through `point` that `normal` points to.
    void ClipHalfPlane(Vector2 point, Vector2 normal);
    // Keeps the wedge swept counter-clockwise from `startDeg` by `sweepDeg` around `center`. Angles
    // are taken after stretching a unit square to `halfExtents`, so a wedge of a tall rect still
    // sweeps its corners at 45, 135... degrees.
    void ClipToWedge(Vector2 center, Vector2 halfExtents, float startDeg, float sweepDeg);
    void Transform(const Affine2& m);
    void Tint(Color tint);
    // Shifts every vertex so the first lands on a whole pixel (crisp text).
    void SnapToPixel();
    void Draw(const Texture* texture) const;

private:
    void ClipConvexWedge(Vector2 center, Vector2 halfExtents, float startDeg, float sweepDeg);

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Vertex> _clippedVertices;
    std::vector<int> _clippedIndices;
    std::vector<Vertex> _savedVertices;
    std::vector<int> _savedIndices;
};

}  // namespace Engine
