// Frame cost of the animated content: particle systems, procedural skeletons and animators, simulated
// alone (draw:0) and drawn through the world pipeline into the software canvas (draw:1), with the
// heap allocations a warm frame makes.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Window.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"

#include "AllocationCounter.h"

using namespace Engine;

namespace {

// Each measured frame advances the engine by this fixed step, never by real time, so the simulated
// work does not depend on how fast the machine runs.
constexpr float kDt = 1.f / 60.f;

// Each benchmark declares one as its first local, before creating any objects. The destructor body
// runs before the members are destroyed, so the engine shuts down while the window still exists.
struct World {
    std::unique_ptr<Window> window;
    World() {
        // A fixed seed starts every run from the same random sequence, which keeps runs
        // comparable.
        Random::InitState(7);
        Window::Options options;
        options.headless = true;
        window = Window::Create(options);
        GameObject::Create("Camera")->AddComponent<Camera>()->SetOrthographicSize(8.f);
    }
    ~World() { ::Engine::Engine::Shutdown(); }
};

// Runs `frame` for three seconds to warm up (particles reach their full count, pools their size),
// then measures it.
template <class Frame>
void Measure(benchmark::State& state, Frame&& frame) {
    // 180 steps of 1/60 s make the three seconds, provided that `frame` steps the engine by kDt
    // once.
    for (int i = 0; i < 180; ++i) frame();
    // Read after the warm-up, so allocations made by the set-up and by growing pools stay out of
    // the result. The counter covers the whole process.
    long before = AllocationCounter::count();
    for (auto _ : state) frame();
    // An average over the measured frames: 600 allocations in 300 iterations show as 2, and a rare
    // one shows as a small fraction.
    state.counters["allocs/frame"] = double(AllocationCounter::count() - before) / double(state.iterations());
}

// 24 world-space trails of 60 particles/s plus bursts: about 2,000 live particles.
void BM_ParticleFrame(benchmark::State& state) {
    World world;
    const bool draw = state.range(0) != 0;
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 24; ++i) {
        auto* ps = GameObject::Create("Trail")->AddComponent<ParticleSystem>();
        // Six columns by four rows; i = 13 is column 1, row 2, at x = -1.5, y = 1. The frame below
        // replaces x at once and keeps the row's y.
        ps->transform()->SetPosition({float(i % 6) - 2.5f, float(i / 6) * 3.f - 5.f, 0.f});
        ps->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
        ps->SetShape(ParticleShape::Cone(30.f, 0.2f));
        ps->SetRenderMode(i % 2 ? ParticleSystem::RenderMode::SoftSquare
                                : ParticleSystem::RenderMode::Circle);
        // The longest life, 1.6 s, is well within the three-second warm-up, so particles are
        // already dying as well as spawning when measuring starts.
        ps->SetStartLifetime({0.8f, 1.6f});
        ps->SetStartSpeed({0.5f, 2.f});
        ps->SetStartSize({0.05f, 0.2f});
        ps->SetGravityModifier(0.2f);
        ps->SetColorOverLifetime(Color::white(), Color::white().WithAlpha(0.f));
        ps->SetDuration(1.f);
        ps->emission().SetRateOverTime(60.f);
        ps->emission().AddBurst({0.5f, 20});
        systems.push_back(ps);
    }
    float t = 0.f;
    Measure(state, [&] {
        t += kDt;
        // Adding i to the phase spreads the emitters along the sine, so they don't all move
        // together.
        for (std::size_t i = 0; i < systems.size(); ++i)  // moving emitters lay trails
            systems[i]->transform()->SetPosition(
                {std::sin(t + float(i)) * 3.f, float(i / 6) * 3.f - 5.f, 0.f});
        ::Engine::Engine::Step(kDt);
        // Both variants simulate the same way, so the gap between draw:1 and draw:0 is the cost of
        // drawing.
        if (draw) RenderPipeline::DrawFrame();
    });
    // A snapshot after the last measured frame, not an average.
    int live = 0;
    for (auto* ps : systems) live += ps->particleCount();
    state.counters["particles"] = live;
}
BENCHMARK(BM_ParticleFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 60 units of the shipped kinds walking, with attacks and hit flashes started every few frames.
void BM_SkeletonFrame(benchmark::State& state) {
    World world;
    const bool draw = state.range(0) != 0;
    constexpr std::array<const char*, 6> kinds{"knight", "spearman", "archer", "gunner", "orc", "boss"};
    std::vector<SkeletonAnimation*> units;
    for (int i = 0; i < 60; ++i) {
        // The index cycles through the six kinds, giving ten units of each.
        auto* unit =
            GameObject::Create("Unit")->AddComponent<SkeletonAnimation>(kinds[std::size_t(i) % kinds.size()]);
        // Rows of eight, the last one holding four: i = 59 is column 3, row 7, at x = -0.5, y = 7.
        unit->transform()->SetPosition({float(i % 8) - 3.5f, float(i / 8) * 2.f - 7.f, 0.f});
        unit->state().SetAnimation(0, "move", true);
        units.push_back(unit);
    }
    int frame = 0;
    Measure(state, [&] {
        ++frame;
        for (std::size_t i = 0; i < units.size(); ++i) {
            // Adding i staggers the units, so the load is even: each attacks every 45 frames (0.75
            // s), and one or two of the 60 start on any given frame.
            if ((frame + int(i)) % 45 == 0) {
                units[i]->state().SetAnimation(0, "attack", false);
                // The attack does not loop, so the walk is queued behind it to keep the unit
                // moving until its next attack.
                units[i]->state().AddAnimation(0, "move", true);
            }
            // Exactly two units start a hit on each frame (60 / 30). It plays on track 1, apart
            // from the walk and attack on track 0.
            if ((frame + int(i)) % 30 == 0) units[i]->state().SetAnimation(1, "hit", false);
        }
        ::Engine::Engine::Step(kDt);
        if (draw) RenderPipeline::DrawFrame();
    });
}
BENCHMARK(BM_SkeletonFrame)->ArgName("draw")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 200 UI animators looping a fade, a slide and a pop on their children.
void BM_AnimatorFrame(benchmark::State& state) {
    World world;
    // One clip shared by all 200 animators; at 1 s long, its curves' end time of 1 is the clip's
    // end.
    auto clip = std::make_shared<AnimationClip>("Pulse", 1.f);
    clip->SetLoop(true);
    clip->AddCurve("", AnimationProperty::Parse("alpha"), AnimationCurve::EaseInOut(0, 0, 1, 1))
        .AddCurve("Icon", AnimationProperty::Parse("localPosition.y"), AnimationCurve::Linear(0, 0, 1, 40))
        .AddCurve("Icon", AnimationProperty::Parse("localScale"), AnimationCurve::EaseInOut(0, 1, 1, 1.2f));
    for (int i = 0; i < 200; ++i) {
        auto* go = GameObject::Create<RectTransform>("Panel");
        go->AddComponent<CanvasGroup>();
        // The name must match the "Icon" path in the clip's curves.
        GameObject::Create<RectTransform>("Icon", go->transform());
        auto* animator = go->AddComponent<Animator>();
        animator->AddClip(clip);
        // Start offsets are spread evenly over the clip (animator 50 starts at 0.25), so a frame
        // samples the curves at many different points.
        animator->Play("Pulse", 0, float(i) / 200.f);
    }
    Measure(state, [] { ::Engine::Engine::Step(kDt); });
}
BENCHMARK(BM_AnimatorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
