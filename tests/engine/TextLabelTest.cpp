#include "engine/text/TextLabel.h"

#include "RenderFixture.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/text/TextRenderer.h"

using namespace Engine;

namespace {

class TextLabelTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->SetBackgroundColor(Color::black());
        cam->SetOrthographicSize(8.f);  // 60 px per unit, world origin at (270, 480)
    }
    int LitIn(Rect r) const {
        int n = 0;
        for (int y = int(r.y); y < int(r.yMax()); y += 2)
            for (int x = int(r.x); x < int(r.xMax()); x += 2) n += PixelAt(x, y).g > 0.5f;
        return n;
    }
};

TEST_F(TextLabelTest, DrawsCentredOnItsPositionAndScalesWithoutRerendering) {
    GameObject* go = GameObject::Create("Damage");
    go->transform()->SetPosition({2.f, 3.f, 0.f});  // screen (390, 300)
    auto* label = go->AddComponent<TextLabel>();
    label->SetText("-600");
    label->SetSize(0.5f);  // 30 px
    label->SetColor(Color{0.f, 1.f, 0.f, 1.f});
    label->SetOutline(Color::black(), 0.05f);

    RenderPipeline::DrawFrame();
    EXPECT_GT(LitIn({350.f, 280.f, 80.f, 40.f}), 10);
    EXPECT_EQ(LitIn({0.f, 0.f, 540.f, 250.f}), 0);
    EXPECT_EQ(LitIn({0.f, 350.f, 540.f, 610.f}), 0);
    auto rendered = TextRenderer::stats().rasterized;

    // A punch-scale tween changes the transform, not the text: the same texture is reused.
    go->transform()->SetLocalScale({2.f, 2.f, 1.f});
    RenderPipeline::DrawFrame();
    EXPECT_EQ(TextRenderer::stats().rasterized, rendered);
    EXPECT_GT(LitIn({300.f, 250.f, 40.f, 100.f}), 0);  // now reaches further left

    // Fading through alpha keeps the cache entry too.
    label->SetColor(Color{0.f, 1.f, 0.f, 0.5f});
    RenderPipeline::DrawFrame();
    EXPECT_EQ(TextRenderer::stats().rasterized, rendered);
}

}  // namespace
