// Graphics draws opaque meshes unblended and translucent ones through its own off-screen picture,
// and the pipeline keeps the backdrop in a cached picture; every one of these must leave exactly
// the pixels SDL's plain blended drawing leaves.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/Texture.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/render/world/SpriteRenderer.h"

using namespace Engine;

namespace {

class RenderBlendTest : public RenderTest {
protected:
    // The frame of the current target.
    static std::vector<Uint32> Frame() {
        std::vector<Uint32> pixels(std::size_t(Graphics::width()) * std::size_t(Graphics::height()));
        SDL_RenderReadPixels(Graphics::renderer(), nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(),
                             Graphics::width() * 4);
        return pixels;
    }

    // Stripes of several colours and alphas under the shapes, so that any blending difference shows.
    static void Ground() {
        Graphics::Clear({0.1f, 0.2f, 0.3f, 1.f});
        for (int i = 0; i < 12; ++i)
            Graphics::FillRect({0.f, float(i) * 80.f, 540.f, 40.f},
                               {float(i % 3) / 2.f, float(i % 4) / 3.f, 0.6f, i % 2 ? 1.f : 0.5f});
    }

    static int Differences(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
        return count;
    }
};

TEST_F(RenderBlendTest, EveryMeshLeavesThePixelsOfSdlBlendingItTriangleByTriangle) {
    const Color half{1.f, 0.8f, 0.2f, 0.5f};
    struct Case {
        const char* name;
        std::function<void(ShapeBuilder&)> build;
        bool clipped = false;
    } cases[] = {
        {"overlapping translucent circles",
         [&](ShapeBuilder& b) {
             for (int i = 0; i < 6; ++i) b.Circle({200.f + 30.f * float(i), 300.f + 10.f * float(i)}, 60.f, half);
         }},
        {"translucent gradient rounded rect",
         [](ShapeBuilder& b) {
             b.RoundedRect({60.f, 100.f, 400.f, 180.f}, 40.f, Paint::Vertical({0.f, 1.f, 0.5f, 0.3f}, {1.f, 0.f, 1.f, 0.8f}));
         }},
        {"opaque circle under a translucent ring", [&](ShapeBuilder& b) {
             b.Circle({270.f, 480.f}, 100.f, Color{0.2f, 0.4f, 0.9f, 1.f});
             b.Ring({270.f, 480.f}, 80.f, 120.f, half);
         }},
        {"translucent rectangles", [&](ShapeBuilder& b) {
             b.RoundedRect({0.f, 0.f, 540.f, 960.f}, 0.f, Color{0.f, 0.f, 0.f, 0.6f});
             b.RoundedRect({100.f, 100.f, 200.f, 150.f}, 0.f, half);
         }},
        {"sparks of a few pixels", [&](ShapeBuilder& b) {
             for (int i = 0; i < 200; ++i)
                 b.Circle({100.f + float(i % 20) * 3.3f, 600.f + float(i / 20) * 2.7f}, 1.f + float(i % 5) * 0.7f,
                          Color{1.f, 0.6f, 0.2f, 0.2f + float(i % 7) * 0.1f}, 8);
         }},
        {"capsules and a polyline", [&](ShapeBuilder& b) {
             b.Capsule({50.f, 800.f}, {480.f, 760.f}, 25.f, half);
             const Vector2 points[] = {{40.f, 700.f}, {200.f, 640.f}, {300.f, 720.f}, {500.f, 650.f}};
             b.Polyline(points, 12.f, Color{0.3f, 1.f, 0.3f, 0.7f});
         }},
        {"clipped translucent circles", [&](ShapeBuilder& b) {
             for (int i = 0; i < 4; ++i) b.Circle({250.f + 40.f * float(i), 400.f}, 90.f, half);
         }, true},
        {"opaque shapes", [](ShapeBuilder& b) {
             b.Circle({150.f, 150.f}, 70.f, Color{0.9f, 0.1f, 0.1f, 1.f});
             b.RoundedRect({200.f, 300.f, 250.f, 120.f}, 30.f, Paint::Vertical(Color::white(), Color::black()));
         }},
        {"invisible shape", [](ShapeBuilder& b) { b.Circle({270.f, 480.f}, 200.f, Color::clear()); }},
    };
    // The headless canvas has alpha; a window's surface often has none, and SDL then blends
    // through scratch surfaces with alpha added.
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_RGB888)})
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, format);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(canvas);
        Graphics::SetTarget(renderer, 540, 960);
        Graphics::SetTargetFormat(format);
        ShapeBuilder shapes;
        c.build(shapes);
        const Rect clip{180.f, 330.f, 200.f, 140.f};

        Ground();
        if (c.clipped) Graphics::PushClipRect(clip);
        shapes.Draw();
        if (c.clipped) Graphics::PopClipRect();
        const auto drawn = Frame();

        Ground();
        if (c.clipped) Graphics::PushClipRect(clip);
        std::vector<SDL_Vertex> vertices;
        for (const Vertex& v : shapes.vertices()) {
            auto channel = [](float x) { return Uint8(std::lround(Mathf::Clamp01(x) * 255.f)); };
            vertices.push_back({{v.position.x, v.position.y},
                                {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
                                {0.f, 0.f}});
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), int(vertices.size()), shapes.indices().data(),
                           shapes.indexCount());
        if (c.clipped) Graphics::PopClipRect();
        const auto reference = Frame();

        EXPECT_EQ(Differences(drawn, reference), 0) << c.name;
        Graphics::SetTarget(window->sdlRenderer(), window->pixelWidth(), window->pixelHeight());
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(canvas);
    }
}

// A sprite drawn as the backdrop (first in the draw order) comes from the cached picture, which is
// painted again when the sprite changes, and the frame is the frame drawn without the cache.
TEST_F(RenderBlendTest, TheBackdropIsDrawnOnceAndAgainWhenItChanges) {
    auto* cameraGo = GameObject::Create("Camera");
    cameraGo->AddComponent<Camera>()->SetOrthographicSize(4.8f);
    std::vector<std::uint32_t> opaque(64 * 64), see(32 * 32);
    for (std::size_t i = 0; i < opaque.size(); ++i) opaque[i] = 0x204060ffu + std::uint32_t(i % 64) * 0x03020100u;
    for (std::size_t i = 0; i < see.size(); ++i) see[i] = i % 3 ? 0xffffff60u : 0x00000000u;
    SpriteRenderer* sprites[2];
    std::shared_ptr<const Texture> textures[2] = {Texture::FromPixels(64, 64, opaque), Texture::FromPixels(32, 32, see)};
    for (int i = 0; i < 2; ++i) {
        sprites[i] = GameObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
        sprites[i]->SetTexture(textures[i]);
        sprites[i]->SetSize({5.4f + float(i), 9.6f - float(i)});
        sprites[i]->SetSortingOrder(i);
    }
    auto* shape = GameObject::Create("Shape")->AddComponent<ShapeRenderer>();
    shape->SetCircle(1.f);
    shape->SetColor({1.f, 0.2f, 0.2f, 0.7f});
    shape->SetSortingOrder(5);

    auto draw = [&](bool backdrop) {
        for (SpriteRenderer* s : sprites) s->SetBackdrop(backdrop);
        Graphics::ResetStats();
        RenderPipeline::DrawFrame();
        return Frame();
    };
    const auto plain = draw(false);
    EXPECT_EQ(Graphics::stats().drawCalls, 3);
    EXPECT_EQ(Differences(draw(true), plain), 0);
    EXPECT_EQ(Differences(draw(true), plain), 0);
    EXPECT_EQ(Graphics::stats().drawCalls, 1) << "the backdrop sprites were drawn again";

    sprites[1]->SetColor({1.f, 1.f, 1.f, 0.4f});
    const auto changedPlain = draw(false);
    EXPECT_GT(Differences(changedPlain, plain), 0);
    EXPECT_EQ(Differences(draw(true), changedPlain), 0);

    cameraGo->transform()->SetPosition({0.5f, 0.f, 0.f});
    const auto movedPlain = draw(false);
    EXPECT_EQ(Differences(draw(true), movedPlain), 0);
}

}  // namespace
