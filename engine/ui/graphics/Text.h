#pragma once

#include <string>

#include "engine/ui/core/TextAnchor.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

struct TextStyle;

// A string in the rect: font size in canvas units, alignment, wrapping at the rect's width,
// outline and the rich-text colour tags. Rasterised through the text cache at the screen's density
// (a re-render only when the string, its style or the wrap width changes; fades and tints don't).
// With best fit the largest size in [min, max] that fits the rect is used. Its preferred layout
// size is the text's own size (wrapped at the current width).
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    bool bold() const { return _bold; }
    void SetBold(bool bold);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    // Breaks lines to the rect's width; otherwise the text runs past it.
    bool wrapping() const { return _wrapping; }
    void SetWrapping(bool wrap);
    bool richText() const { return _richText; }
    void SetRichText(bool rich);
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    // Width in canvas units; 0 = none.
    float outlineWidth() const { return _outlineWidth; }
    Color outlineColor() const { return _outlineColor; }
    void SetOutline(Color color, float width);
    bool bestFit() const { return _bestFit; }
    int bestFitMinSize() const { return _bestFitMin; }
    int bestFitMaxSize() const { return _bestFitMax; }
    void SetBestFit(bool enabled, int minSize = 10, int maxSize = 40);

    // The size drawn: fontSize, or the best fit for the current rect.
    int EffectiveFontSize() const;

    float minWidth() const override { return 0.f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.f; }
    float minHeight() const override { return 0.f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.f; }

protected:
    void OnEnable() override;
    void Draw(const UiDrawContext& context) override;

private:
    // `scale` screen pixels per canvas unit.
    TextStyle Style(int fontSize, float scale) const;
    Vector2 Measure(int fontSize, float wrapWidth) const;
    void Changed();

    std::string _text;
    int _fontSize = 32;
    bool _bold = false;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrapping = true;
    bool _richText = true;
    float _lineSpacing = 1.f;
    float _outlineWidth = 0.f;
    Color _outlineColor = Color::black();
    bool _bestFit = false;
    int _bestFitMin = 10;
    int _bestFitMax = 40;

    // Measurements are remembered for the settings and width they were taken at.
    std::uint64_t _version = 1;
    mutable std::uint64_t _fitVersion = 0;
    mutable Vector2 _fitRect{-1.f, -1.f};
    mutable int _fitSize = 0;
    mutable std::uint64_t _widthVersion = 0;
    mutable float _preferredWidth = 0.f;
    mutable std::uint64_t _heightVersion = 0;
    mutable float _heightWrap = -1.f;
    mutable float _preferredHeight = 0.f;
};

}  // namespace Engine
