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
#include "ArenaBenchWorld.h"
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
constexpr float kFrame = ArenaBenchWorld::kFrame;

struct World {
    ArenaBenchWorld arena{"mv-battle-bench", Arena(), 17};

    // Every player slot holds a ranged unit (levels 0 to 9 in turn: arrows, double shots, the flame,
    // ricochets, shuriken fans); every enemy slot a melee or ranged enemy.
    static nlohmann::json Arena() {
        nlohmann::json enemies = nlohmann::json::array();
        const char* enemyIds[] = {"0", "1", "2", "E_0", "E_1"};
        for (int slot = 0; slot < 25; ++slot) enemies.push_back({{"slot", slot}, {"id", enemyIds[slot % 5]}});
        return {{"players", ArenaBenchWorld::RangedPlayers()}, {"enemies", enemies}};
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
