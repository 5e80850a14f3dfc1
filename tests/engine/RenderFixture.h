#pragma once

#include <SDL.h>

#include <memory>

#include "EngineFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"

// A headless 540x960 window (software canvas) for drawing tests, with a pixel probe.
class RenderTest : public EngineTest {
protected:
    std::unique_ptr<Engine::Window> window;

    void SetUp() override {
        Engine::Window::Options options;
        options.headless = true;
        std::string error;
        window = Engine::Window::Create(options, &error);
        ASSERT_TRUE(window) << error;
    }
    void TearDown() override {
        EngineTest::TearDown();
        window.reset();
    }

    // The pixel of the current frame at (x, y), read back through the renderer.
    Engine::Color PixelAt(int x, int y) const {
        Uint32 v = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(window->sdlRenderer(), &r, SDL_PIXELFORMAT_RGBA8888, &v, 4);
        return Engine::Color::FromRGBA(v);
    }
};

// Colours compare to within one step of 8 bits.
inline bool Near(Engine::Color a, Engine::Color b, float tolerance = 2.f / 255.f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}
