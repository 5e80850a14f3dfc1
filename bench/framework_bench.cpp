// Framework costs: event posts, pool turnover and block saves.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "framework/data/QDataBlock.h"
#include "framework/events/StaticBus.h"
#include "framework/pool/ObjectPool.h"

#include "AllocationCounter.h"

using namespace Quorix::Framework;

namespace Bench {

struct EventHit : IEvent {
    explicit EventHit(int damage) : damage(damage) {}
    int damage;
};
struct EventHitOnComponents : IEvent {
    explicit EventHitOnComponents(int damage) : damage(damage) {}
    int damage;
};

struct PlainListener {
    long total = 0;
    void StaticBus_Hit(const EventHit& e) { total += e.damage; }
};

class ComponentListener : public Engine::Component {
public:
    long total = 0;
    void StaticBus_Hit(const EventHitOnComponents& e) { total += e.damage; }
};

constexpr int kListeners = 10;

// Heap allocations per call of `op`, counted over a fixed window outside the timed loop so the
// harness's own allocations stay out of the figure.
template <class Op>
double AllocationsPer(Op&& op) {
    constexpr int kCalls = 10000;
    const long before = AllocationCounter::count();
    for (int i = 0; i < kCalls; ++i) op();
    return double(AllocationCounter::count() - before) / kCalls;
}

template <class Event>
void RunPost(benchmark::State& state) {
    const Event event(1);
    StaticBus<Event>::Post(event);  // warm up
    const double allocations = AllocationsPer([&] { StaticBus<Event>::Post(event); });
    for (auto _ : state) StaticBus<Event>::Post(event);
    state.counters["ns_per_listener"] = benchmark::Counter(double(state.iterations()) * kListeners,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_post"] = allocations;
}

// One post to 10 listeners bound to plain objects.
void BM_PostTo10PlainListeners(benchmark::State& state) {
    std::vector<PlainListener> listeners(kListeners);
    for (auto& l : listeners) StaticBus<EventHit>::Subscribe(&l, &PlainListener::StaticBus_Hit);
    RunPost<EventHit>(state);
    for (auto& l : listeners) StaticBus<EventHit>::Unsubscribe(&l, &PlainListener::StaticBus_Hit);
}
BENCHMARK(BM_PostTo10PlainListeners);

// The game's usual case: listeners are components, each checked for being alive before the call.
void BM_PostTo10ComponentListeners(benchmark::State& state) {
    std::vector<ComponentListener*> listeners;
    for (int i = 0; i < kListeners; ++i) {
        auto* c = Engine::GameObject::Create("Listener")->AddComponent<ComponentListener>();
        StaticBus<EventHitOnComponents>::Subscribe(c, &ComponentListener::StaticBus_Hit);
        listeners.push_back(c);
    }
    RunPost<EventHitOnComponents>(state);
    for (auto* c : listeners) StaticBus<EventHitOnComponents>::Unsubscribe(c, &ComponentListener::StaticBus_Hit);
    Engine::Engine::Shutdown();
}
BENCHMARK(BM_PostTo10ComponentListeners);

struct Projectile {
    float speed = 0.f;
};

// Get + Release on a warmed pool with both callbacks set, as the game pools run.
void BM_ObjectPoolGetRelease(benchmark::State& state) {
    std::vector<Projectile> storage(16);
    std::size_t next = 0;
    ObjectPool<Projectile*> pool([&] { return &storage[next++ % storage.size()]; },
                                 [](Projectile*& p) { p->speed = 1.f; }, [](Projectile*& p) { p->speed = 0.f; });
    pool.PreWarm(8);
    auto pair = [&] {
        Projectile* p = pool.Get();
        benchmark::DoNotOptimize(p);
        pool.Release(p);
    };
    const double allocations = AllocationsPer(pair);
    for (auto _ : state) pair();
    state.counters["ns_per_pair"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_pair"] = allocations;
}
BENCHMARK(BM_ObjectPoolGetRelease);

// A block of 15 saved values, the size of the game's larger blocks.
class DataBench final : public QDataBlock<DataBench> {
public:
    QValue<int> index{3}, loseStreak{1}, dailyIndex{2}, claimable{0}, freeRewards{5};
    QValue<float> coin{12345.5f}, gem{42.f}, soundVolume{1.f}, musicVolume{0.8f};
    QValue<std::int64_t> time{638400000000000000}, lastReset{638400000000000000};
    QValue<bool> vibration{true}, adInterSkip{false}, packStarter{false};
    QValue<std::string> note{"melee-3,ranged-2,melee-0,ranged-4"};

    template <class V>
    void Fields(V& v) {
        v("_index", index), v("_loseStreak", loseStreak), v("_dailyIndex", dailyIndex);
        v("_claimableCount", claimable), v("_currencyFreeRewardRemain", freeRewards);
        v("_coin", coin), v("_gem", gem), v("_soundVolume", soundVolume), v("_musicVolume", musicVolume);
        v("_time", time), v("_lastTimeReset", lastReset);
        v("_vibration", vibration), v("_adInterSkip", adInterSkip), v("_packStarter", packStarter);
        v("_note", note);
    }
};

// A whole atomic save: encode, write the temporary file, flush it to disk, rename it over the old one.
void BM_SaveBlock15Values(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "mv-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    Engine::Storage::SetPersistentDataPath(dir);
    int i = 0;
    for (auto _ : state) {
        DataBench::instance().index.SetValue(++i);
        if (!DataBench::Save()) state.SkipWithError("save failed");
    }
    Engine::Engine::Shutdown();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveBlock15Values)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace Bench
