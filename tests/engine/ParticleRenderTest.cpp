/*
 * Draws one particle at a time and reads pixels back to check its shape, place, colour and fade.
 * Dot places a still particle, frames bring it to life, and DrawFrame must run before a pixel is
 * sampled.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderPipeline.h"

using namespace Engine;

namespace {

// 96 pixels per world unit, the world origin at pixel (270, 480).
class ParticleRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::black());
    }
    // With the rate at zero the burst is the only birth, so exactly one dot is on screen. Pixel
    // rows grow downwards: 270 + 96 = 366 and 480 - 96 = 384.
    ParticleSystem* Dot(ParticleSystem::RenderMode mode) {
        auto* ps = GameObject::Create("Dot")->AddComponent<ParticleSystem>();
        ps->SetRenderMode(mode);
        ps->SetStartSpeed(0.f);
        ps->SetStartSize(1.f);  // 96 pixels across
        ps->SetStartColor({1.f, 0.5f, 0.f, 1.f});
        ps->transform()->SetPosition({1.f, 1.f, 0.f});  // pixel (366, 384)
        ps->emission().SetRateOverTime(0.f);
        ps->emission().AddBurst({0.f, 1});
        return ps;
    }
};

TEST_F(ParticleRenderTest, ParticlesDrawAsCirclesOrSoftSquaresWhereTheyAre) {
    struct Case {
        ParticleSystem::RenderMode mode;
        bool cornerPainted;  // a point inside the square but outside the circle
    };
    for (Case c : {Case{ParticleSystem::RenderMode::Circle, false},
                   Case{ParticleSystem::RenderMode::SoftSquare, true}}) {
        SCOPED_TRACE(int(c.mode));
        ParticleSystem* ps = Dot(c.mode);
        Frame();
        RenderPipeline::DrawFrame();
        EXPECT_TRUE(Near(PixelAt(366, 384), {1.f, 0.5f, 0.f, 1.f}, 3.f / 255.f));
        // 38 pixels right and up is about 54 from the centre: beyond the circle's radius of 48,
        // yet within the square's half width of 48.
        EXPECT_EQ(Near(PixelAt(366 + 38, 384 - 38), Color::black()), !c.cornerPainted);
        EXPECT_TRUE(Near(PixelAt(366 + 60, 384), Color::black()));
        // Otherwise this dot would still be painted in the next mode's picture.
        GameObject::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleRenderTest, ColourOverLifetimeFadesTheDrawnParticle) {
    ParticleSystem* ps = Dot(ParticleSystem::RenderMode::Circle);
    ps->SetStartLifetime(1.f);
    ps->SetColorOverLifetime(Color::white(), Color::white().WithAlpha(0.f));
    Engine::Engine::Advance(0.5f, 1.f / 64.f);
    RenderPipeline::DrawFrame();
    Color half = PixelAt(366, 384);
    // Halfway through its life alpha is about 0.5, so over black red drops from 1 to 0.5 and green
    // from 0.5 to 0.25.
    EXPECT_NEAR(half.r, 0.5f, 0.03f);
    EXPECT_NEAR(half.g, 0.25f, 0.03f);
}

}  // namespace
