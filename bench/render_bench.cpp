// Frame cost of the software renderer at the portrait default size: procedural shapes, static labels
// and a clipped scrolling list, drawn immediately and through the world pipeline.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/Window.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextRenderer.h"

#include "AllocationCounter.h"

using namespace Engine;

namespace {

// Times two ways of drawing a comparable frame and reports per-frame counters next to the time.
// Scene owns the window and the prebuilt strings, and its draw methods issue the content. One
// benchmark calls all of them directly, while the other builds world objects once and leaves only
// the list to Scene, through the overlay hook. Both run three frames untimed, then reset the text
// statistics and read the allocation count just before the timed loop, so Report sees the measured
// frames alone.
constexpr int kShapes = 300, kLabels = 60, kRows = 30;

struct Scene {
    std::unique_ptr<Window> window;
    std::vector<std::string> labels, rows;
    ShapeBuilder shapes;

    Scene() {
        Window::Options options;
        options.headless = true;
        window = Window::Create(options);
        // The strings are made once here, so the timed frames don't pay for building them.
        for (int i = 0; i < kLabels; ++i) labels.push_back("Label " + std::to_string(i) + " 领取 " + std::to_string(i * 10));
        for (int i = 0; i < kRows; ++i) rows.push_back("Row " + std::to_string(i + 1) + "  今天 VICTORY 失败");
    }
    // The destructor body runs before the members are destroyed, so the window still exists during
    // shutdown. The full qualification is needed because the using directive makes a plain Engine
    // ambiguous between the namespace and the class.
    ~Scene() { ::Engine::Engine::Shutdown(); }

    // A 30-row list in a 500x400 viewport, scrolled by `scroll` pixels: backgrounds and text, clipped.
    void DrawList(float scroll) {
        Graphics::PushClipRect({20.f, 540.f, 500.f, 400.f});
        TextStyle style;
        style.fontSize = 22;
        style.verticalAlign = TextVerticalAlign::Middle;
        // Every row is submitted, even those wholly outside the clip. At scroll 399.5, row 9
        // starts at 536.5 and row 18 at 932.5, so only rows 9 to 18 touch the viewport's 540 to
        // 940.
        for (int i = 0; i < kRows; ++i) {
            Rect r{20.f, 540.f + 44.f * float(i) - scroll, 500.f, 40.f};
            Graphics::FillRect(r, i % 2 ? Color{0.2f, 0.22f, 0.3f, 1.f} : Color{0.26f, 0.28f, 0.38f, 1.f});
            TextRenderer::Draw(rows[std::size_t(i)], style, {r.x + 10.f, r.y, r.width - 20.f, r.height});
        }
        Graphics::PopClipRect();
    }

    void DrawLabels() {
        TextStyle style;
        style.fontSize = 18;
        style.outlineWidth = 1;
        for (int i = 0; i < kLabels; ++i) {
            // Three columns by twenty rows: label 59 lands at x 362, y 504 and ends at 528, just
            // above the list.
            Rect r{10.f + 176.f * float(i % 3), 10.f + 26.f * float(i / 3), 170.f, 24.f};
            TextRenderer::Draw(labels[std::size_t(i)], style, r);
        }
    }

    void DrawShapes(int frame) {
        shapes.Clear();
        for (int i = 0; i < kShapes; ++i) {
            // Shapes drift one pixel right per frame and wrap after 500: shape 1 starts at x 57
            // and is back at 20 on frame 463.
            float x = 20.f + float((i * 37 + frame) % 500), y = 20.f + float((i * 53) % 900);
            Color c{float(i % 7) / 7.f, float(i % 5) / 5.f, 0.8f, 1.f};
            switch (i % 5) {
                case 0: shapes.Circle({x, y}, 14.f, c); break;
                case 1: shapes.RoundedRect({x, y, 60.f, 24.f}, 8.f, Paint::Vertical(c, Color::black()), 0.7f); break;
                case 2: shapes.Ring({x, y}, 10.f, 16.f, c, -90.f, 270.f); break;
                case 3: shapes.Capsule({x, y}, {x + 40.f, y}, 8.f, c); break;
                default: shapes.RoundedRectOutline({x, y, 50.f, 30.f}, 6.f, 3.f, c); break;
            }
        }
        shapes.Draw();
    }
};

void Report(benchmark::State& state, long allocations, std::int64_t glyphRuns, std::int64_t rasterized) {
    double frames = double(state.iterations());
    state.counters["allocs/frame"] = double(allocations) / frames;
    state.counters["glyphRuns/frame"] = double(glyphRuns) / frames;
    state.counters["rasterized/frame"] = double(rasterized) / frames;
    // Unlike the averages above, this is the last frame's figure, since each draw resets the
    // graphics statistics first.
    state.counters["drawCalls"] = Graphics::stats().drawCalls;
}

// 300 shapes rebuilt every frame, 60 static labels and the scrolling list, drawn immediately.
void BM_ImmediateFrame(benchmark::State& state) {
    Scene scene;
    int frame = 0;
    auto draw = [&] {
        Graphics::ResetStats();
        Graphics::Clear({0.1f, 0.12f, 0.2f, 1.f});
        scene.DrawShapes(frame);
        scene.DrawLabels();
        // Half a pixel per frame, from 0 to 399.5, then back to the top.
        scene.DrawList(float(frame % 800) * 0.5f);
        ++frame;
    };
    for (int i = 0; i < 3; ++i) draw();  // warm-up: textures rasterised, buffers grown
    TextRenderer::ResetStats();
    long allocations = AllocationCounter::count();
    for (auto _ : state) draw();
    Report(state, AllocationCounter::count() - allocations, TextRenderer::stats().glyphRuns,
           TextRenderer::stats().rasterized);
}
BENCHMARK(BM_ImmediateFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same load as world objects: 300 shape renderers and 60 world labels through the pipeline
// (gather, sort, draw) with the list as the overlay.
void BM_WorldFrame(benchmark::State& state) {
    Scene scene;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(8.f);
    for (int i = 0; i < kShapes; ++i) {
        auto* shape = GameObject::Create("Shape")->AddComponent<ShapeRenderer>();
        switch (i % 3) {
            case 0: shape->SetCircle(0.3f); break;
            case 1: shape->SetRoundedRect({1.f, 0.3f}, 0.1f); break;
            default: shape->SetCapsule({-0.3f, 0.f}, {0.3f, 0.f}, 0.15f); break;
        }
        shape->SetColor({float(i % 7) / 7.f, 0.6f, 0.9f, 1.f});
        shape->SetOutline(Color::black(), 0.04f);
        shape->SetSortingOrder(i % 4);
        // Fifteen columns by twenty rows, with depth cycling through 0, 1 and 2: shape 299 sits at
        // x 4.2, y 6.3, depth 2.
        shape->transform()->SetPosition({float(i % 15) * 0.6f - 4.2f, float(i / 15) * 0.7f - 7.f, float(i % 3)});
    }
    for (int i = 0; i < kLabels; ++i) {
        auto* label = GameObject::Create("Label")->AddComponent<TextLabel>();
        label->SetText(std::to_string(100 + i * 7));
        label->SetSize(0.35f);
        label->SetOutline(Color::black(), 0.03f);
        label->SetSortingOrder(10);
        label->transform()->SetPosition({float(i % 6) * 1.4f - 3.5f, float(i / 6) * 1.4f - 6.f, 0.f});
    }
    int frame = 0;
    // Captures the frame counter by reference and runs before it is incremented, so the list
    // scrolls as in the immediate benchmark.
    auto canvasDrawer = RenderPipeline::SetOverlayDrawer([&] { scene.DrawList(float(frame % 800) * 0.5f); });
    auto draw = [&] {
        Graphics::ResetStats();
        RenderPipeline::DrawFrame();
        ++frame;
    };
    for (int i = 0; i < 3; ++i) draw();
    TextRenderer::ResetStats();
    long allocations = AllocationCounter::count();
    for (auto _ : state) draw();
    Report(state, AllocationCounter::count() - allocations, TextRenderer::stats().glyphRuns,
           TextRenderer::stats().rasterized);
    // Puts the previous drawer back while the captured locals are still alive; otherwise the
    // pipeline would keep a callback with dangling references.
    RenderPipeline::SetOverlayDrawer(std::move(canvasDrawer));
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
