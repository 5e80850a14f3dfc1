// Tween engine costs: one frame of 10,000 running tweens, and the heap traffic of a warmed-up frame
// that starts and finishes tweens, sequences and delayed calls.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include "AllocationCounter.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

void Frame() {
    TweenManager::Update(UpdateType::Normal, kFrame, kFrame);
}

// 10,000 float tweens with the default ease, all running: the cost of one frame of them.
void BM_AdvanceTenThousandTweens(benchmark::State& state) {
    std::vector<float> values(10000);
    for (float& v : values)
        Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 100.f, 1000.f).SetLoops(-1);
    Frame();
    for (auto _ : state) {
        Frame();
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = double(TweenManager::activeCount());
    TweenManager::Reset();
}
BENCHMARK(BM_AdvanceTenThousandTweens)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A game-like frame: 100 tweens, 10 delayed calls and 10 small sequences start and complete, each
// with a completion callback capturing a pointer and two values. Once the pools are warm the frame
// must not touch the heap.
struct Owner {
    long completed = 0;
    float values[100] = {};
};

void StartFrameWork(Owner& owner) {
    for (int i = 0; i < 100; ++i) {
        float* v = &owner.values[i];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, float(i), kFrame)
            .OnComplete(
                [o = &owner, i, scale = 2.f] { o->completed += long(float(i) * scale) >= 0 ? 1 : 0; });
    }
    for (int i = 0; i < 10; ++i) Tweens::DelayedCall(0.f, [o = &owner] { ++o->completed; });
    for (int i = 0; i < 10; ++i) {
        float* v = &owner.values[i];
        Tweens::NewSequence()
            .Append(Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f, kFrame))
            .AppendCallback([o = &owner] { ++o->completed; });
    }
}

void BM_WarmFrameStartsAndCompletesTweens(benchmark::State& state) {
    Owner owner;
    for (int warm = 0; warm < 10; ++warm) {
        StartFrameWork(owner);
        Frame();
    }
    owner.completed = 0;
    long allocations = 0;
    for (auto _ : state) {
        long before = AllocationCounter::count();
        StartFrameWork(owner);
        Frame();
        allocations += AllocationCounter::count() - before;
    }
    if (TweenManager::activeCount() != 0) state.SkipWithError("tweens did not complete within their frame");
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["completions_per_frame"] =
        benchmark::Counter(double(owner.completed), benchmark::Counter::kAvgIterations);
    TweenManager::Reset();
}
BENCHMARK(BM_WarmFrameStartsAndCompletesTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
