/*
 * Turns a string and its style into a textured quad, and reports its size to layout. Setters that
 * really change a value bump a version and mark layout dirty. Measuring happens lazily, when
 * layout or drawing asks, and results are kept against the version and the box or width they were
 * taken at. Layout sizes are measured at scale 1, in canvas units, while drawing renders at screen
 * density and divides back.
 */
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {
namespace {

TextAlign AlignOf(TextAnchor a) {
    float f = HorizontalFraction(a);
    return f == 0.f ? TextAlign::Left : (f == 1.f ? TextAlign::Right : TextAlign::Center);
}

}  // namespace

void Text::OnEnable() {
    Graphic::OnEnable();
    Changed();
}

// Each cached measurement is compared with this version, so a setter that skipped this call would
// leave stale sizes in use. The version starts at 1 and the caches at 0, which makes the first
// read measure.
void Text::Changed() {
    ++_version;
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == _fontSize) return;
    _fontSize = size;
    Changed();
}

void Text::SetBold(bool bold) {
    if (bold == _bold) return;
    _bold = bold;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    Changed();
}

void Text::SetWrapping(bool wrap) {
    if (wrap == _wrapping) return;
    _wrapping = wrap;
    Changed();
}

void Text::SetRichText(bool rich) {
    if (rich == _richText) return;
    _richText = rich;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == _lineSpacing) return;
    _lineSpacing = spacing;
    Changed();
}

void Text::SetOutline(Color color, float width) {
    width = std::max(0.f, width);
    if (color == _outlineColor && width == _outlineWidth) return;
    _outlineColor = color;
    _outlineWidth = width;
    Changed();
}

void Text::SetBestFit(bool enabled, int minSize, int maxSize) {
    // The minimum is clamped first because the maximum is clamped against it: (0, -5) becomes 1
    // and 1. The search for the best size relies on min <= max.
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    if (enabled == _bestFit && minSize == _bestFitMin && maxSize == _bestFitMax) return;
    _bestFit = enabled;
    _bestFitMin = minSize;
    _bestFitMax = maxSize;
    Changed();
}

TextStyle Text::Style(int fontSize, float scale) const {
    TextStyle style;
    style.fontSize = std::max(1, int(std::lround(float(fontSize) * scale)));
    style.bold = _bold;
    // The authored colour is baked into the texture; tints and fades multiply it when drawn.
    style.color = color();
    style.align = AlignOf(_alignment);
    style.lineSpacing = _lineSpacing;
    // A thin outline must not round away: 0.3 at scale 1 rounds to 0 and is raised to one pixel.
    style.outlineWidth = _outlineWidth > 0.f ? std::max(1, int(std::lround(_outlineWidth * scale))) : 0;
    style.outlineColor = _outlineColor;
    style.richText = _richText;
    return style;
}

Vector2 Text::Measure(int fontSize, float wrapWidth) const {
    // Zero means no wrapping, so a width such as 0.4 is raised to 1 instead of truncating to 0.
    int wrap = wrapWidth > 0.f ? std::max(1, int(wrapWidth)) : 0;
    return TextRenderer::Measure(_text, Style(fontSize, 1.f), wrap);
}

int Text::EffectiveFontSize() const {
    const RectTransform* rt = rectTransform();
    if (!_bestFit || !rt) return _fontSize;
    Rect r = rt->rect();
    Vector2 box{r.width, r.height};
    // The box is compared too, since resizing the rect does not bump the version.
    if (_fitVersion == _version && _fitRect == box) return _fitSize;
    // The largest size whose text fits the box; sizes are few, a binary search needs a handful.
    int lo = _bestFitMin, hi = _bestFitMax;
    while (lo < hi) {
        // Rounds up so the loop ends: with lo 10 and hi 11, rounding down would give 10 again and
        // lo = mid would change nothing. When no size fits, the result is the minimum.
        int mid = (lo + hi + 1) / 2;
        Vector2 m = Measure(mid, _wrapping ? box.x : 0.f);
        if (m.x <= box.x && m.y <= box.y)
            lo = mid;
        else
            hi = mid - 1;
    }
    _fitVersion = _version;
    _fitRect = box;
    _fitSize = lo;
    return lo;
}

float Text::preferredWidth() const {
    if (_widthVersion != _version) {
        _preferredWidth = Measure(_fontSize, 0.f).x;
        _widthVersion = _version;
    }
    return _preferredWidth;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // A zero-width rect still wraps, at 1, because Measure reads 0 as unwrapped.
    float wrap = _wrapping && rt ? std::max(1.f, rt->rect().width) : 0.f;
    if (_heightVersion != _version || _heightWrap != wrap) {
        _preferredHeight = Measure(_fontSize, wrap).y;
        _heightVersion = _version;
        _heightWrap = wrap;
    }
    return _preferredHeight;
}

void Text::Draw(const UiDrawContext& context) {
    const float alpha = tint().a * context.alpha;
    if (_text.empty() || alpha <= 0.f) return;
    const Rect r = context.rect;
    const float scale = context.canvasScale;
    // The wrap width is in texture pixels, matching the scaled font size.
    int wrap = _wrapping ? std::max(1, int(r.width * scale)) : 0;
    const Texture* texture = TextRenderer::Render(_text, Style(EffectiveFontSize(), scale), wrap);
    if (!texture) return;

    Vector2 size{float(texture->width()) / scale, float(texture->height()) / scale};
    // The fraction shares out the free space: a width of 100 with text of 60 at fraction 0.5 moves
    // it by 20. Text larger than the rect makes the space negative, so it overhangs by the same
    // fractions.
    float x = r.x + (r.width - size.x) * HorizontalFraction(_alignment);
    float top = r.yMax() - (r.height - size.y) * VerticalFraction(_alignment);
    static UiMesh s_mesh;
    s_mesh.Clear();
    Color t = tint();
    s_mesh.AddQuad({x, top - size.y, size.x, size.y}, {0.f, 0.f, 1.f, 1.f}, {t.r, t.g, t.b, alpha});
    s_mesh.Transform(context.localToScreen);
    const Affine2& m = context.localToScreen;
    if (m.b == 0.f && m.c == 0.f) s_mesh.SnapToPixel();  // unrotated: keep the glyphs sharp
    s_mesh.Draw(texture);
}

}  // namespace Engine
