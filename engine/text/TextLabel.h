#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/world/Renderer.h"
#include "engine/text/TextStyle.h"

namespace Engine {

// Text in the world (damage numbers, name tags): `size` is the font size in world units; the
// alignment places the text around the object's position (Center/Middle centres it). The text is
// rasterised at the camera's pixel density and scaled with the transform, so a punch-scale tween
// does not re-render it.
class TextLabel : public Renderer {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    float size() const { return _size; }
    void SetSize(float worldUnits) { _size = worldUnits > 0.f ? worldUnits : _size; }
    Color color() const { return _color; }
    // Alpha fades without re-rendering; the colour itself is baked.
    void SetColor(Color color) { _color = color; }
    TextAlign align() const { return _align; }
    TextVerticalAlign verticalAlign() const { return _verticalAlign; }
    void SetAlignment(TextAlign align, TextVerticalAlign verticalAlign);
    bool bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }
    // Outline width in world units; 0 = none.
    void SetOutline(Color color, float width);

    void Draw(const Camera& camera) override;

private:
    std::string _text;
    float _size = 0.5f;
    Color _color = Color::white();
    TextAlign _align = TextAlign::Center;
    TextVerticalAlign _verticalAlign = TextVerticalAlign::Middle;
    bool _bold = false;
    Color _outlineColor = Color::black();
    float _outlineWidth = 0.f;
};

}  // namespace Engine
