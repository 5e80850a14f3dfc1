// Object lifecycle and routine costs of the engine core.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

using namespace Engine;

namespace {

class A : public Component {};
class B : public Component {
protected:
    void Update() override { ++ticks; }

public:
    int ticks = 0;
};
class C : public Component {};

// 1,000 objects with three components each: create, deactivate, activate and destroy.
void BM_ObjectLifecycle(benchmark::State& state) {
    std::vector<GameObject*> objects(1000);
    for (auto _ : state) {
        for (auto*& go : objects) {
            go = GameObject::Create("unit");
            go->AddComponent<A>();
            go->AddComponent<B>();
            go->AddComponent<C>();
        }
        for (auto* go : objects) go->SetActive(false);
        for (auto* go : objects) go->SetActive(true);
        for (auto* go : objects) GameObject::Destroy(go);
        ::Engine::Engine::Step(1.f / 60.f);  // deferred destroys run at the end of the frame
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    ::Engine::Engine::Shutdown();
}
BENCHMARK(BM_ObjectLifecycle)->Unit(benchmark::kMillisecond);

class Host : public Component {};

Routine Spin(long& resumes) {
    for (;;) {
        ++resumes;
        co_await NextFrame{};
    }
}

// Cost of one routine resume: 1,000 routines each resumed once per frame, frame overhead included.
void BM_RoutineResume(benchmark::State& state) {
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    long resumes = 0;
    for (int i = 0; i < 1000; ++i) host->StartRoutine(Spin(resumes));
    for (auto _ : state) ::Engine::Engine::Step(1.f / 60.f);
    state.SetItemsProcessed(resumes);
    state.counters["ns_per_resume"] =
        benchmark::Counter(double(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ::Engine::Engine::Shutdown();
}
BENCHMARK(BM_RoutineResume);

}  // namespace
