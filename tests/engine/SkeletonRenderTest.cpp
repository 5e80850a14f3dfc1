/*
 * Renders skeleton figures, one in the world and one on a canvas, and reads pixels back to see
 * where they land. The fixture's camera clears to a known black, and a test counts the pixels in a
 * column that differ from it. Positions are chosen so that the figure's feet fall on a pixel
 * worked out by hand. A change to tint or group alpha shows only after another Draw.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"

using namespace Engine;

namespace {

constexpr Color kBackground{0.f, 0.f, 0.f, 1.f};

// The default camera shows 10 world units over the window's 960 pixels: 96 pixels per unit, the
// world origin at the centre (270, 480). The canvas shows at half scale.
class SkeletonRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(kBackground);
    }
    static void Draw() {
        // The frame runs first so that components pick up changes made by the test, and the draw
        // then renders that state for PixelAt.
        Frame();
        RenderPipeline::DrawFrame();
    }
    // Pixels that are not background in a column `x`, rows [top, bottom).
    int Painted(int x, int top, int bottom) const {
        int n = 0;
        // Adds 1 for a pixel unlike the background. Very dark parts of a figure count as
        // background, so the tests ask for fewer pixels than the figure covers.
        for (int y = top; y < bottom; ++y) n += !Near(PixelAt(x, y), kBackground);
        return n;
    }
};

TEST_F(SkeletonRenderTest, WorldFigureStandsOnItsPosition) {
    auto* unit = GameObject::Create("Knight")->AddComponent<SkeletonAnimation>("knight");
    unit->transform()->SetPosition({1.f, -1.f, 0.f});  // feet at pixel (366, 576)
    Draw();
    EXPECT_GT(Painted(366, 576 - 96, 576), 60) << "about a unit of figure above the feet";
    EXPECT_EQ(Painted(366, 576 + 10, 700), 0) << "nothing below the feet";
    // Column 150 is 120 pixels left of the centre, so x = -1.25 in the world and 2.25 units from
    // the figure.
    EXPECT_EQ(Painted(150, 0, 960), 0) << "nothing far to the side";

    unit->skeleton().SetTint(Color::clear());
    Draw();
    EXPECT_EQ(Painted(366, 576 - 96, 576), 0);
}

TEST_F(SkeletonRenderTest, UiFigureStandsOnItsPivotAndFadesWithItsGroup) {
    auto* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    auto* card = GameObject::Create<RectTransform>("Card", canvas->transform());
    auto* group = card->AddComponent<CanvasGroup>();
    auto* rt = RectTransform::From(card->transform());
    rt->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    // The pivot is at the middle of the card's bottom edge, which is where the feet should stand.
    rt->SetPivot({0.5f, 0.f});
    rt->SetSizeDelta({200.f, 300.f});
    rt->SetAnchoredPosition({540.f, -1100.f});  // the pivot at canvas (540, 1100): pixel (270, 550)
    auto* figure = card->AddComponent<SkeletonGraphic>("archer");
    Draw();

    Vector2 root = figure->GetBoneCanvasPosition("root");
    EXPECT_NEAR(root.x, 540.f, 1e-3f);
    EXPECT_NEAR(root.y, 1100.f, 1e-3f);
    EXPECT_LT(figure->GetBoneCanvasPosition("head").y, 1100.f - 50.f) << "canvas y grows downwards";
    // 50 pixel rows are 100 canvas units at half scale, and more than half of them must be
    // painted.
    EXPECT_GT(Painted(270, 550 - 50, 550), 25);
    EXPECT_FALSE(figure->raycastTarget());

    group->SetAlpha(0.f);
    Draw();
    EXPECT_EQ(Painted(270, 550 - 50, 550), 0);
}

}  // namespace
