// One frame of a full battle in the arena scene: 15 player units of every ranged kind on the board,
// 25 enemies chasing and fighting them, 80 projectiles in the air. The frame is everything the
// battle does per step: the physics step with its trigger contacts, the state machines, the attack
// cycles, projectile flight and hits, damage numbers and coins. Units are made unkillable so every
// frame is the same battle. Also counts the heap allocations of a warm frame, which should be none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "content/ContentRegistry.h"
#include "content/battle/BattleArenaScene.h"
#include "content/battle/BattleTemplates.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Window.h"
#include "engine/storage/Storage.h"
#include "game/battle/character/Character.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/projectile/Bullet.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/core/pool/GamePool.h"

namespace {

namespace fs = std::filesystem;
using namespace Game;

constexpr int kProjectiles = 80;
constexpr float kFrame = 1.f / 60.f;
constexpr float kUnkillable = 1e12f;

struct World {
    fs::path dir = fs::temp_directory_path() / ("mv-battle-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Engine::Window> window;

    World() {
        fs::create_directories(dir);
        Engine::Storage::SetPersistentDataPath(dir.string());
        Engine::Application::SetHeadless(true);
        window = Engine::Window::Create({.headless = true});
        Engine::Random::InitState(17);
        Content::RegisterAll();
        Content::SetArenaFile(WriteArena().string());
        Engine::SceneManager::LoadScene("BattleArena");
        Engine::Engine::Step(kFrame);
        Engine::Engine::Step(kFrame);
        for (const auto* side : {&CharacterBattleManager::Players(), &CharacterBattleManager::Enemies()})
            for (const Engine::Ref<Character>& unit : *side)
                unit->health()->Construct(kUnkillable, unit->isPlayer(), unit->config().Armor());
    }
    ~World() {
        Engine::Engine::Shutdown();
        window.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Every player slot holds a ranged unit (levels 0 to 9 in turn: arrows, double shots, the flame,
    // ricochets, shuriken fans); every enemy slot a melee or ranged enemy.
    fs::path WriteArena() const {
        nlohmann::json players = nlohmann::json::array(), enemies = nlohmann::json::array();
        for (int slot = 0; slot < 15; ++slot) players.push_back({{"slot", slot}, {"id", std::to_string(10 + slot % 10)}});
        const char* enemyIds[] = {"0", "1", "2", "E_0", "E_1"};
        for (int slot = 0; slot < 25; ++slot) enemies.push_back({{"slot", slot}, {"id", enemyIds[slot % 5]}});
        const fs::path file = dir / "arena.json";
        std::ofstream(file) << nlohmann::json{{"players", players}, {"enemies", enemies}}.dump();
        return file;
    }

    // Keeps the air full: arrows from random player units at random enemies.
    static inline long s_launched = 0;
    static void TopUpProjectiles() {
        const auto& players = CharacterBattleManager::Players();
        const auto& enemies = CharacterBattleManager::Enemies();
        if (players.empty() || enemies.empty()) return;
        while (Bullet::liveCount() < kProjectiles) {
            Character* owner = players[std::size_t(Engine::Random::Range(0, int(players.size())))].get();
            Character* target = enemies[std::size_t(Engine::Random::Range(0, int(enemies.size())))].get();
            GamePool::GetItem(Content::BattleTemplates::s_arrow)->GetComponent<Bullet>()->Construct(*owner, *target);
            ++s_launched;
        }
    }

    static void Step() {
        TopUpProjectiles();
        Engine::Engine::Step(kFrame);
    }
};

void BM_BattleFrame(benchmark::State& state) {
    World world;
    // Warm every pool (projectiles, numbers, sounds), the contact buffers and the text cache. Arrows
    // and damage numbers are wanted in bursts (80 arrows in the air and those showing their hit, a
    // number living over a second), so their pools get a head start.
    std::vector<GamePoolItem*> copies;
    for (const auto& [item, count] : {std::pair{Content::BattleTemplates::s_arrow, 400},
                                      std::pair{Content::BattleTemplates::s_textDamage, 800}})
        for (int i = 0; i < count; ++i) copies.push_back(GamePool::GetItem(item));
    for (GamePoolItem* copy : copies) copy->cachedGameObject()->SetActive(false);
    for (int i = 0; i < 60 * 20; ++i) World::Step();
    constexpr int kCounted = 600;
    const long before = AllocationCounter::count();
    for (int i = 0; i < kCounted; ++i) World::Step();
    state.counters["allocs_per_frame"] = double(AllocationCounter::count() - before) / kCounted;
    const long launched = World::s_launched;
    for (int i = 0; i < kCounted; ++i) World::Step();
    state.counters["topped_up_per_frame"] = double(World::s_launched - launched) / kCounted;
    state.counters["projectiles"] = Bullet::liveCount();
    state.counters["units"] =
        double(CharacterBattleManager::Players().size() + CharacterBattleManager::Enemies().size());
    for (auto _ : state) World::Step();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
