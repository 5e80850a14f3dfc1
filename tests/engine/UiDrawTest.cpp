/*
 * Draws small UI trees and checks the picture by reading single pixels back. The fixture sets up a
 * canvas as the root, boxes are hung under it by canvas coordinates, a draw renders them, and
 * sampled points are compared with the expected colours. A draw has to come after the last change
 * and before any sampling, since the samples show the last picture rendered. The final test
 * compares a rasterising counter instead of pixels.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Texture.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"

using namespace Engine;

// The 540x960 headless window shows the canvas at half scale: canvas point p is pixel p / 2.
class UiDrawTest : public RenderTest {
protected:
    // Null until SetUp has run; the tests hang their top-level elements under it.
    RectTransform* root = nullptr;

    void SetUp() override {
        RenderTest::SetUp();
        GameObject* go = GameObject::Create<RectTransform>("Canvas");
        go->AddComponent<Canvas>();
        root = RectTransform::From(go->transform());
    }

    // Places a box by its top-left corner, measured right and down from the parent's top-left.
    // Anchors and pivot all sit at that corner, so the size delta is the size itself, and y is
    // negated because anchored positions grow upwards. A box {100, 100, 400, 400} gets the
    // anchored position (100, -100) and covers 100 to 500 both ways.
    static Image* Fill(const std::string& name, RectTransform* parent, Engine::Rect box, Color color) {
        auto* rt = RectTransform::From(GameObject::Create<RectTransform>(name, parent)->transform());
        rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rt->SetPivot({0.f, 1.f});
        rt->SetSizeDelta({box.width, box.height});
        rt->SetAnchoredPosition({box.x, -box.y});
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }

    // A frame, then its picture drawn again to read back (presenting may clear the target).
    static void Draw() {
        Frame();
        RenderPipeline::DrawFrame();
    }

    // The pixel under canvas point p.
    Color At(float x, float y) const { return PixelAt(int(x * 0.5f), int(y * 0.5f)); }
};

TEST_F(UiDrawTest, ChildrenDrawOverParentsAndLaterSiblingsOverEarlier) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    Image* panel = Fill("panel", root, {100.f, 100.f, 400.f, 400.f}, red);
    Fill("child", panel->rectTransform(), {0.f, 0.f, 200.f, 200.f}, green);
    Fill("sibling", root, {250.f, 250.f, 400.f, 400.f}, blue);
    Draw();
    // Red covers 100 to 500, its green child 100 to 300, and the blue sibling 250 to 650. Each
    // point tests one overlap: (150, 150) is green on red, (400, 400) is blue on red, (450, 150)
    // is above the blue box and so plain red, and (50, 50) is bare background.
    EXPECT_TRUE(Near(At(150.f, 150.f), green));
    EXPECT_TRUE(Near(At(450.f, 150.f), red));
    EXPECT_TRUE(Near(At(400.f, 400.f), blue));
    EXPECT_TRUE(Near(At(50.f, 50.f), Color::black()));
}

TEST_F(UiDrawTest, FillMethodsShowOnlyTheirPart) {
    const Color white = Color::white();
    // Each case samples one point in the part that should show and one in the part that should
    // not. The right quarter of a box from 100 to 500 starts at x = 400, so 480 is lit and 350 is
    // dark. Three quarters clockwise from the top leave just the upper left dark.
    struct Case {
        const char* label;
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        Vector2 filled, empty;  // canvas points inside the 400x400 box at (100, 100)
    } cases[] = {
        {"left half", Image::FillMethod::Horizontal, Image::FillOrigin::Left, 0.5f, {150.f, 300.f}, {450.f, 300.f}},
        {"right quarter", Image::FillMethod::Horizontal, Image::FillOrigin::Right, 0.25f, {480.f, 300.f}, {350.f, 300.f}},
        {"bottom third", Image::FillMethod::Vertical, Image::FillOrigin::Bottom, 0.34f, {300.f, 470.f}, {300.f, 150.f}},
        // Clockwise from the top: a quarter turn covers the upper right.
        {"radial quarter", Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.25f, {400.f, 200.f}, {200.f, 200.f}},
        {"radial three quarters", Image::FillMethod::Radial360, Image::FillOrigin::Top, 0.75f, {200.f, 400.f}, {200.f, 200.f}},
    };
    // One image serves all cases, so each must set method, origin and amount, or it would inherit
    // the previous case's values.
    Image* image = Fill("bar", root, {100.f, 100.f, 400.f, 400.f}, white);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        Draw();
        EXPECT_TRUE(Near(At(c.filled.x, c.filled.y), white));
        EXPECT_TRUE(Near(At(c.empty.x, c.empty.y), Color::black()));
    }
}

TEST_F(UiDrawTest, ShapesSpritesAndGroupAlpha) {
    // The circle has its centre at (200, 200) and a radius of 100. The corner point (110, 110) is
    // about 127 away, so it is inside the box but outside the shape.
    Image* dot = Fill("dot", root, {100.f, 100.f, 200.f, 200.f}, Color::white());
    dot->SetShape(Image::Shape::Circle);
    // Written with red in the highest byte and alpha in the lowest, rows from the top down.
    std::uint32_t pixels[4] = {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu, 0xffffffffu};  // 2x2: red green / blue white
    std::shared_ptr<const Texture> sprite = Texture::FromPixels(2, 2, pixels);
    // Stretched over 200 units, each texel covers 100, so points 40 units in from the corners stay
    // well clear of the seams between colours.
    Image* picture = Fill("picture", root, {600.f, 100.f, 200.f, 200.f}, Color::white());
    picture->SetSprite(sprite);
    Image* faded = Fill("faded", root, {100.f, 600.f, 200.f, 200.f}, Color::white());
    faded->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Draw();
    EXPECT_TRUE(Near(At(200.f, 200.f), Color::white()));
    EXPECT_TRUE(Near(At(110.f, 110.f), Color::black())) << "outside the circle, inside its rect";
    EXPECT_TRUE(Near(At(640.f, 140.f), {1, 0, 0, 1})) << "texture top-left at the rect's top-left";
    EXPECT_TRUE(Near(At(760.f, 140.f), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(At(640.f, 260.f), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(At(760.f, 260.f), Color::white()));
    // White at half alpha over black. 0.5 falls between two 8-bit steps, so the comparison allows
    // a few steps of rounding.
    EXPECT_TRUE(Near(At(200.f, 700.f), {0.5f, 0.5f, 0.5f, 1.f}, 3.f / 255.f));

    // Native size: the sprite's pixels in canvas units.
    picture->SetNativeSize();
    EXPECT_EQ(picture->rectTransform()->sizeDelta(), (Vector2{2.f, 2.f}));
}

TEST_F(UiDrawTest, AScrollViewportClipsItsContent) {
    auto* view = RectTransform::From(GameObject::Create<RectTransform>("view", root)->transform());
    view->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    view->SetPivot({0.f, 1.f});
    view->SetSizeDelta({400.f, 400.f});
    view->SetAnchoredPosition({100.f, -100.f});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Taller than its viewport on purpose: unclipped it would reach y = 1100, while the viewport
    // ends at 500. The point at 540 is therefore inside the content and dark because of the clip
    // alone.
    Image* content = Fill("content", view, {0.f, 0.f, 400.f, 1000.f}, Color::white());
    scroll->SetContent(content->rectTransform());
    Draw();
    EXPECT_TRUE(Near(At(300.f, 480.f), Color::white()));
    EXPECT_TRUE(Near(At(300.f, 540.f), Color::black())) << "below the viewport";
}

TEST_F(UiDrawTest, TextDrawsInsideItsRectByAlignment) {
    auto* rt = RectTransform::From(GameObject::Create<RectTransform>("label", root)->transform());
    rt->SetSizeDelta({1000.f, 200.f});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetText("VICTORY");
    text->SetFontSize(80);
    text->SetAlignment(TextAnchor::MiddleRight);
    Draw();
    // The label spans canvas x 40..1040, y 860..1060: lit pixels only in its right part.
    int litRight = 0, litLeft = 0;
    // Scans in pixels, half the canvas numbers, with x = 270 as the middle of the label. Each
    // fourth row is enough to hit the letters.
    for (int x = 20; x < 520; ++x)
        for (int y = 430; y < 530; y += 4) {
            // The threshold leaves out the faint edge pixels of smoothed glyphs.
            bool lit = PixelAt(x, y).r > 0.5f;
            (x >= 270 ? litRight : litLeft) += lit;
        }
    // Asks for more than a few lit pixels, so a stray one cannot pass for text.
    EXPECT_GT(litRight, 20);
    EXPECT_EQ(litLeft, 0);
}

TEST_F(UiDrawTest, TextRasterisesOnlyWhenItsLookChanges) {
    auto* rt = RectTransform::From(GameObject::Create<RectTransform>("label", root)->transform());
    rt->SetSizeDelta({600.f, 100.f});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetText("Level 12");
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    Draw();
    // Read after the first draw, which has to rasterise the text once. The counter is a running
    // total, so what matters below is the difference from this value.
    const auto before = TextRenderer::stats().rasterized;
    // A redraw with nothing changed must also reuse the texture.
    Draw();
    group->SetAlpha(0.3f);  // fades multiply the cached texture
    text->SetTint({1.f, 1.f, 1.f, 0.5f});
    Draw();
    EXPECT_EQ(TextRenderer::stats().rasterized, before);
    text->SetText("Level 13");
    Draw();
    // Exactly one more, though each Draw renders the picture twice: the second rendering already
    // finds the new texture.
    EXPECT_EQ(TextRenderer::stats().rasterized, before + 1);
}
