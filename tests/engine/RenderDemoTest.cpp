/*
 * Renders one headless frame, saves it as a PNG, loads it back and probes a few pixels. World
 * objects are set up as components seen through a camera, while the overlay callback draws in
 * target pixels with y pointing down. Both have to be in place before Window::Capture, which takes
 * the picture.
 */
#include <filesystem>

#include "RenderFixture.h"
#include "ScopedOverlay.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextRenderer.h"

using namespace Engine;

namespace {

// A whole frame through every path at once (world shapes and text, an overlay with shapes, clipped
// list rows and mixed Latin/CJK text), captured headless. The PNG stays in the temp folder to look at.
TEST_F(RenderTest, DemoFrameCapturesShapesAndMixedText) {
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->SetBackgroundColor({0.10f, 0.12f, 0.20f, 1.f});
    // 960 px over 16 units gives 60 px per unit. With the camera at the origin, the world shapes
    // are centred at y = 240 to 300, clear of the overlay panel that starts at y = 380.
    cam->SetOrthographicSize(8.f);

    auto* disc = GameObject::Create("Disc")->AddComponent<ShapeRenderer>();
    disc->SetCircle(1.2f);
    disc->SetPaint(Paint::Vertical({1.f, 0.8f, 0.2f, 1.f}, {0.9f, 0.3f, 0.1f, 1.f}));
    disc->SetOutline(Color::white(), 0.12f);
    disc->transform()->SetPosition({-2.f, 3.f, 0.f});
    auto* bar = GameObject::Create("HpBar")->AddComponent<ShapeRenderer>();
    bar->SetRoundedRect({3.f, 0.4f}, 0.2f);
    bar->SetColor({0.2f, 0.9f, 0.3f, 1.f});
    bar->SetFillAmount(0.65f);
    bar->SetOutline(Color::black(), 0.06f);
    bar->transform()->SetPosition({1.8f, 3.f, 0.f});
    auto* damage = GameObject::Create("Damage")->AddComponent<TextLabel>();
    damage->SetText("-600");
    damage->SetSize(0.6f);
    damage->SetColor({1.f, 0.3f, 0.2f, 1.f});
    damage->SetOutline(Color::black(), 0.05f);
    damage->transform()->SetPosition({1.8f, 4.f, 0.f});

    ShapeBuilder overlay;
    // The callback holds overlay by reference, so overlay is declared first and destroyed after
    // drawer.
    const ScopedOverlay drawer([&overlay] {
        // Without this, a second run of the callback would add the same shapes again.
        overlay.Clear();
        overlay.RoundedRect({20.f, 380.f, 500.f, 160.f}, 24.f,
                            Paint::Vertical({0.25f, 0.3f, 0.55f, 1.f}, {0.12f, 0.14f, 0.3f, 1.f}));
        overlay.RoundedRectOutline({20.f, 380.f, 500.f, 160.f}, 24.f, 4.f, Color{1.f, 0.85f, 0.3f, 1.f});
        overlay.Ring({90.f, 640.f}, 30.f, 44.f, Color{0.3f, 0.8f, 1.f, 1.f}, -90.f, 270.f);
        overlay.Capsule({170.f, 640.f}, {300.f, 640.f}, 22.f, Color{0.8f, 0.4f, 0.9f, 1.f});
        const Vector2 star[5] = {{380.f, 600.f}, {420.f, 630.f}, {405.f, 680.f}, {355.f, 680.f}, {340.f, 630.f}};
        overlay.Polygon(star, Color{0.95f, 0.95f, 0.3f, 1.f});
        const Vector2 zigzag[4] = {{440.f, 680.f}, {470.f, 610.f}, {495.f, 670.f}, {520.f, 600.f}};
        overlay.Polyline(zigzag, 6.f, Color::white());
        // The shapes go out before any text, so the title and body land on top of the panel.
        overlay.Draw();

        TextStyle title;
        title.fontSize = 32;
        title.bold = true;
        title.align = TextAlign::Center;
        title.verticalAlign = TextVerticalAlign::Middle;
        title.outlineWidth = 2;
        TextRenderer::Draw("VICTORY 失败 领取 600 今天", title, {20.f, 380.f, 500.f, 90.f});
        TextStyle body;
        body.fontSize = 26;
        body.align = TextAlign::Center;
        TextRenderer::Draw("<color=#FFD700FF>领取 600</color> gold\n今天 <color=#7FDBFF>VICTORY</color>", body,
                           {20.f, 460.f, 500.f, 80.f});

        // The clip spans y 720 to 940. Row 0 (700 to 744) loses its top 20 px, and row 5 starts at
        // 940, so nothing of it shows.
        Graphics::PushClipRect({20.f, 720.f, 500.f, 220.f});
        for (int row = 0; row < 6; ++row) {
            Rect r{20.f, 700.f + 48.f * float(row), 500.f, 44.f};  // the first row is cut by the clip
            Graphics::FillRect(r, row % 2 ? Color{0.2f, 0.22f, 0.3f, 1.f} : Color{0.26f, 0.28f, 0.38f, 1.f});
            TextStyle s;
            s.fontSize = 22;
            s.verticalAlign = TextVerticalAlign::Middle;
            TextRenderer::Draw("Row " + std::to_string(row + 1) + "  今天 领取 " + std::to_string(100 * (row + 1)), s,
                               {r.x + 12.f, r.y, r.width - 24.f, r.height});
        }
        Graphics::PopClipRect();
    });

    std::filesystem::path path = std::filesystem::temp_directory_path() / "mv-render-demo.png";
    ASSERT_TRUE(window->Capture(path.string()));
    auto shot = Texture::LoadPNG(path.string());
    // Stops the test on failure, because the probes below dereference shot.
    ASSERT_TRUE(shot);
    // This point lies inside row 0 but 5 px above the clip, so the row's colour here would mean
    // the clip was ignored.
    EXPECT_TRUE(Near(shot->GetPixel(30, 715), {0.10f, 0.12f, 0.20f, 1.f}));  // clipped away: background
    // The border runs inward from x = 20 to 24, and y = 460 is halfway down the panel, away from
    // the rounded corners.
    EXPECT_TRUE(Near(shot->GetPixel(22, 460), {1.f, 0.85f, 0.3f, 1.f}, 0.05f));  // panel border
    // The title line holds text pixels: count bright ones across it.
    int bright = 0;
    // Asking for both high red and high blue leaves out the panel, whose blue stops at 0.55, and
    // the gold border, whose blue is 0.3.
    for (int x = 40; x < 500; ++x)
        for (int y = 400; y < 450; ++y) bright += shot->GetPixel(x, y).r > 0.9f && shot->GetPixel(x, y).b > 0.9f;
    EXPECT_GT(bright, 500);
}

}  // namespace
