/*
 * Draws a textured quad by mapping its four local corners to the screen, and describes the same
 * inputs to the cache key so a cached backdrop is redrawn when one changes.
 */
#include "engine/render/world/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/world/CacheKey.h"
#include "engine/render/world/Camera.h"

namespace Engine {

void SpriteRenderer::Draw(const Camera& camera) {
    if (!_texture) return;
    Affine2 m = camera.LocalToScreenMatrix(*transform());
    // A 2 by 1 sprite with pivot 0.5, 0.5 spans -1, -0.5 to 1, 0.5.
    float x0 = -_pivot.x * _size.x, y0 = -_pivot.y * _size.y;
    float x1 = x0 + _size.x, y1 = y0 + _size.y;
    // Texture rows run top-down, world y runs up.
    float u0 = _flipX ? 1.f : 0.f, u1 = 1.f - u0;
    float vTop = _flipY ? 1.f : 0.f, vBottom = 1.f - vTop;
    const Vertex quad[4] = {{m.Apply({x0, y0}), _color, {u0, vBottom}},
                            {m.Apply({x1, y0}), _color, {u1, vBottom}},
                            {m.Apply({x1, y1}), _color, {u1, vTop}},
                            {m.Apply({x0, y1}), _color, {u0, vTop}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Graphics::DrawTriangles(quad, kIndices, _texture.get());
}

// Must cover every field Draw reads; one left out would leave a stale picture on screen.
bool SpriteRenderer::AddToCacheKey(const Camera& camera, CacheKey& key) const {
    key.Add(_texture.get());
    key.Add(_color);
    key.Add(_size);
    key.Add(_pivot);
    key.Add(_flipX);
    key.Add(_flipY);
    key.Add(camera.LocalToScreenMatrix(*transform()));
    return true;
}

}  // namespace Engine
