/*
 * Draws a texture region as one tinted quad, flipping its bottom-left origin to top-left: a region
 * with y 0.75 and height 0.25 starts at 1 - 1 = 0.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

void RawImage::Draw(const UiDrawContext& context) {
    Color color = drawColor();
    color.a *= context.alpha;
    if (!_texture || color.a <= 0.f) return;
    static UiMesh s_mesh;
    s_mesh.Clear();
    // Texture space has its origin at the top-left.
    Rect uv{_uvRect.x, 1.f - _uvRect.yMax(), _uvRect.width, _uvRect.height};
    s_mesh.AddQuad(context.rect, uv, color);
    s_mesh.Transform(context.localToScreen);
    s_mesh.Draw(_texture.get());
}

}  // namespace Engine
