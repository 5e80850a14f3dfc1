// Physics costs at battle scale: a step with moving trigger projectiles, and circle queries.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

// Every heap allocation of the process is counted: operator new, and malloc itself so that Box2D's
// block allocator (which takes its blocks from malloc) is counted too.
namespace {
std::atomic<long> s_allocations{0};
}  // namespace

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) {
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}

void* operator new(std::size_t size) {
    s_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = __libc_malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }

using namespace Engine;

namespace {

constexpr int kUnitLayer = 8;
constexpr int kBulletLayer = 10;
constexpr float kHalfWidth = 5.f, kHalfHeight = 8.f;

class HitCounter : public Component {
public:
    void OnTriggerEnter2D(Collider2D&) override { ++callbacks; }
    void OnTriggerExit2D(Collider2D&) override { ++callbacks; }
    static inline long callbacks = 0;
};

Rigidbody2D* Spawn(const char* name, Vector2 at, float radius, int layer, Vector2 velocity) {
    auto* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->AddComponent<HitCounter>();
    auto* body = go->AddComponent<Rigidbody2D>();
    auto* collider = go->AddComponent<CircleCollider2D>();
    collider->SetRadius(radius);
    collider->SetIsTrigger(true);
    body->SetVelocity(velocity);
    return body;
}

// 40 slowly walking units in a grid and 80 projectiles flying across them; projectiles ignore each other.
std::vector<Rigidbody2D*> BuildBattle(bool moving) {
    Random::InitState(7);
    Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 40; ++i) {
        Vector2 at{-4.f + 2.f * float(i % 5), -7.f + 1.8f * float(i / 5)};
        bodies.push_back(Spawn("Unit", at, 0.5f, kUnitLayer, moving ? Vector2{0.f, -0.5f} : Vector2{}));
    }
    for (int i = 0; i < 80; ++i) {
        Vector2 at{Random::Range(-kHalfWidth, kHalfWidth), Random::Range(-kHalfHeight, kHalfHeight)};
        Vector2 velocity = Random::insideUnitCircle().normalized() * Random::Range(6.f, 12.f);
        bodies.push_back(Spawn("Bullet", at, 0.15f, kBulletLayer, moving ? velocity : Vector2{}));
    }
    return bodies;
}

// What leaves the field comes back on the other side, so contacts keep starting and ending.
void Wrap(const std::vector<Rigidbody2D*>& bodies) {
    for (Rigidbody2D* b : bodies) {
        Vector2 p = b->position();
        if (p.x < -kHalfWidth || p.x > kHalfWidth) b->MovePosition({-p.x * 0.98f, p.y});
        if (p.y < -kHalfHeight || p.y > kHalfHeight) b->MovePosition({p.x, -p.y * 0.98f});
    }
}

void Step(const std::vector<Rigidbody2D*>& bodies) {
    Wrap(bodies);
    Physics2D::Simulate(Time::fixedDeltaTime());
}

// Allocations per call of `fn`, counted outside the timed loop.
template <class Fn>
double AllocationsPerCall(int calls, Fn&& fn) {
    const long before = s_allocations.load();
    for (int i = 0; i < calls; ++i) fn();
    return double(s_allocations.load() - before) / calls;
}

void BM_PhysicsStep(benchmark::State& state) {
    auto bodies = BuildBattle(true);
    for (int i = 0; i < 500; ++i) Step(bodies);  // warm up every buffer
    const long callbacks = HitCounter::callbacks;
    state.counters["allocs_per_step"] = AllocationsPerCall(1000, [&] { Step(bodies); });
    state.counters["trigger_callbacks_per_step"] = double(HitCounter::callbacks - callbacks) / 1000.0;
    for (auto _ : state) Step(bodies);
    ::Engine::Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// 100 searches of radius 2 for units (what a ricochet does), over the 120 colliders.
void BM_OverlapCircleAll100(benchmark::State& state) {
    BuildBattle(false);
    Physics2D::Simulate(Time::fixedDeltaTime());
    std::vector<Vector2> points;
    for (int i = 0; i < 100; ++i)
        points.push_back({Random::Range(-kHalfWidth, kHalfWidth), Random::Range(-kHalfHeight, kHalfHeight)});
    std::vector<Collider2D*> hits;
    long found = 0;
    auto queries = [&] {
        for (Vector2 p : points) found += Physics2D::OverlapCircleAll(p, 2.f, LayerMask::Bit(kUnitLayer), hits);
    };
    queries();  // warm up the buffers
    state.counters["allocs_per_100"] = AllocationsPerCall(100, queries);
    state.counters["hits_per_query"] = double(found) / (101 * 100.0);
    for (auto _ : state) {
        queries();
        benchmark::DoNotOptimize(hits.data());
    }
    ::Engine::Engine::Shutdown();
}
BENCHMARK(BM_OverlapCircleAll100)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
