/*
 * Draws a text label as one textured quad. Draw turns world sizes into pixels with the camera's
 * density, gets a texture for the text and style from TextRenderer, and converts the texture's
 * size back to world units. The quad is then aligned around the local origin and mapped to the
 * screen.
 */
#include "engine/text/TextLabel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/world/Camera.h"
#include "engine/text/TextRenderer.h"

namespace Engine {

void TextLabel::SetAlignment(TextAlign align, TextVerticalAlign verticalAlign) {
    _align = align;
    _verticalAlign = verticalAlign;
}

void TextLabel::SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = std::max(0.f, width);
}

void TextLabel::Draw(const Camera& camera) {
    if (_text.empty()) return;
    const float ppu = camera.pixelsPerUnit();
    TextStyle style;
    // A size of 0.5 at 100 pixels per unit asks for a 50 pixel font. The floor of 1 matters
    // because Fonts::Get gives no face for size 0.
    style.fontSize = std::max(1, int(std::lround(_size * ppu)));
    style.bold = _bold;
    // Alpha is left out of the style and applied through the vertex tint below, so a fade keeps
    // asking for the same image.
    style.color = _color.WithAlpha(1.f);
    style.align = _align;
    style.outlineWidth = int(std::lround(_outlineWidth * ppu));
    style.outlineColor = _outlineColor;
    const Texture* texture = TextRenderer::Render(_text, style);
    if (!texture) return;

    float w = float(texture->width()) / ppu, h = float(texture->height()) / ppu;
    // For a texture 2 units wide, x0 is 0 for left, -1 for centre and -2 for right. Top alignment
    // hangs the text below the origin.
    float x0 = _align == TextAlign::Left ? 0.f : _align == TextAlign::Center ? -w * 0.5f : -w;
    float y0 = _verticalAlign == TextVerticalAlign::Top ? -h : _verticalAlign == TextVerticalAlign::Middle ? -h * 0.5f : 0.f;
    Affine2 m = camera.LocalToScreenMatrix(*transform());
    Color tint = Color::white().WithAlpha(_color.a);
    // Local y points up while texture rows run down, so the lower corners take v = 1.
    const Vertex quad[4] = {{m.Apply({x0, y0}), tint, {0.f, 1.f}},
                            {m.Apply({x0 + w, y0}), tint, {1.f, 1.f}},
                            {m.Apply({x0 + w, y0 + h}), tint, {1.f, 0.f}},
                            {m.Apply({x0, y0 + h}), tint, {0.f, 0.f}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    Graphics::DrawTriangles(quad, kIndices, texture);
}

}  // namespace Engine
