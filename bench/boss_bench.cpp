// One step of a boss wave in the arena scene: the pumpkin boss lobbing its pumpkins, 20 enemies
// (saws and healers among them), 15 player units of every ranged kind, a rocket and a knock-back
// wave kept in flight. Units are unkillable so every step is the same fight. Also counts the heap
// allocations of the warm steps, which should be none in any step.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "ArenaBenchWorld.h"
#include "content/ContentRegistry.h"
#include "content/battle/BattleArenaScene.h"
#include "content/battle/BattleTemplates.h"
#include "content/battle/BoosterTemplates.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Window.h"
#include "engine/storage/Storage.h"
#include "framework/events/StaticBus.h"
#include "game/battle/booster/KnockBackInstance.h"
#include "game/battle/booster/Rocket.h"
#include "game/battle/character/Character.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/projectile/PumpkinBullet.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/core/events/battle/EventBoosterActive.h"
#include "game/core/pool/GamePool.h"

namespace {

namespace fs = std::filesystem;
using namespace Game;

constexpr float kFrame = ArenaBenchWorld::kFrame;

struct BossWorld {
    ArenaBenchWorld arena{"mv-boss-bench", Arena(), 23};

    // The boss in the middle of the enemy grid, 20 enemies round it, 15 ranged player units.
    static nlohmann::json Arena() {
        nlohmann::json enemies = nlohmann::json::array();
        enemies.push_back({{"slot", 12}, {"id", "B_1"}});
        const char* enemyIds[] = {"0", "1", "E_0", "E_1", "E_2", "E_3"};
        for (int slot = 0, placed = 0; slot < 25 && placed < 20; ++slot) {
            if (slot == 12) continue;
            enemies.push_back({{"slot", slot}, {"id", enemyIds[placed++ % 6]}});
        }
        return {{"players", ArenaBenchWorld::RangedPlayers()}, {"enemies", enemies}};
    }

    // Outside the counted step: a new rocket or wave when the last one is gone (a player's press,
    // which builds the missile). Cheap while both fly: two handle checks.
    static inline Engine::Ref<Rocket> s_rocket;
    static inline Engine::Ref<KnockBackInstance> s_wave;
    static void KeepBoostersFlying() {
        using Quorix::Framework::StaticBus;
        if (!s_rocket) {
            StaticBus<EventBoosterActive>::Post(EventBoosterActive(BoosterType::Rocket));
            s_rocket = Engine::SceneManager::FindObjectOfType<Rocket>();
        }
        if (!s_wave) {
            StaticBus<EventBoosterActive>::Post(EventBoosterActive(BoosterType::KnockBack));
            s_wave = Engine::SceneManager::FindObjectOfType<KnockBackInstance>();
        }
    }
};

void BM_BossWaveStep(benchmark::State& state) {
    BossWorld world;
    std::vector<GamePoolItem*> copies;
    for (const auto& [item, count] : {std::pair{Content::BattleTemplates::s_textDamage, 800},
                                      std::pair{Content::BattleTemplates::s_pumpkin, 8},
                                      std::pair{Content::BattleTemplates::s_pumpkinBlast, 8},
                                      std::pair{Content::BoosterTemplates::s_explosion, 4}})
        for (int i = 0; i < count; ++i) copies.push_back(GamePool::GetItem(item));
    for (GamePoolItem* copy : copies) copy->cachedGameObject()->SetActive(false);
    for (int i = 0; i < 60 * 20; ++i) {
        BossWorld::KeepBoostersFlying();
        Engine::Engine::Step(kFrame);
    }
    constexpr int kCounted = 600;
    std::vector<long> perStep;
    perStep.reserve(kCounted);
    int pumpkinSteps = 0;
    for (int i = 0; i < kCounted; ++i) {
        BossWorld::KeepBoostersFlying();
        const long before = AllocationCounter::count();
        Engine::Engine::Step(kFrame);
        perStep.push_back(AllocationCounter::count() - before);
        pumpkinSteps += PumpkinBullet::liveCount() > 0;
    }
    std::vector<long> sorted = perStep;
    std::sort(sorted.begin(), sorted.end());
    state.counters["allocs_median_step"] = double(sorted[sorted.size() / 2]);
    state.counters["allocs_max_step"] = double(sorted.back());
    long total = 0;
    for (long n : perStep) total += n;
    state.counters["allocs_mean_step"] = double(total) / kCounted;
    state.counters["steps_with_pumpkin"] = double(pumpkinSteps) / kCounted;
    state.counters["units"] =
        double(CharacterBattleManager::Players().size() + CharacterBattleManager::Enemies().size());
    for (auto _ : state) {
        BossWorld::KeepBoostersFlying();
        Engine::Engine::Step(kFrame);
    }
}
BENCHMARK(BM_BossWaveStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
