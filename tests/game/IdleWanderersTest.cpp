/*
 * Follows the home screen's wanderers from arrival to death or removal. The manager brings them in
 * at an interval up to a cap, the pool hands out and takes back the copies, and the battle
 * manager's enemy list makes them targets. Time advances by whole frames through Run, so checks on
 * timing leave some margin. Two counts are compared throughout: the pool's count of wanderers in
 * play and the manager's own count, which falls when one dies but not when they are parked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "engine/core/GameObject.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/battle/EventBattleIdleClean.h"
#include "game/meta/idle/IdleCharacter.h"
#include "game/meta/idle/IdleCharacterPool.h"
#include "game/meta/idle/IdleManager.h"

namespace {

using Engine::Vector3;
using Game::Direction;
using Game::IdleCharacter;
using Game::IdleCharacterPool;
using Game::IdleManager;

// The four points differ, so a wanderer's position right after Construct tells which edge it came
// from.
constexpr Vector3 kTop{0.f, 10.f, 0.f};
constexpr Vector3 kBottom{0.f, -2.f, 0.f};
constexpr Vector3 kLeft{-6.f, 3.f, 0.f};
constexpr Vector3 kRight{6.f, 3.f, 0.f};

// The home screen's wanderers over a bare enemy template, with one point on each edge.
class IdleWanderersTest : public BattleTest {
protected:
    IdleManager* manager = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        // With 10 health and hits of 4, a wanderer goes 10, 6, 2, -2: it takes three hits to fall.
        Unit<IdleCharacter>("Wanderer", {{"_health", 10}, {"_attackDamage", 4}, {"_dieDuration", 0.5}});
        Unit("Archer", {{"_attackDamage", 4}});
        BuildWorld();
    }

    void Build(int idleCount) {
        Engine::GameObject* go = Engine::GameObject::Create("IdleManager");
        go->Hold();
        manager = go->AddComponent<IdleManager>();
        manager->SetPoints({kTop}, {kBottom}, {kLeft}, {kRight});
        // The first argument is the cap on wanderers, the second the seconds between arrivals.
        manager->SetIdleCount(idleCount, 0.25f);
        go->Release();
        Engine::GameObject* pool = Engine::GameObject::Create("IdleCharacterPool");
        pool->Hold();
        pool->AddComponent<IdleCharacterPool>()->SetTemplate("Test.Wanderer", 3);
        pool->Release();
    }

    static void Run(float seconds) {
        // The time is a running float sum, so the number of frames can be one off from seconds
        // times 60.
        for (float t = 0.f; t < seconds; t += 1.f / 60.f) Frame();
    }

    // Nothing is filtered here: a caller that wants a wanderer in play has to test activeSelf
    // itself.
    static std::vector<IdleCharacter*> Alive() {
        std::vector<IdleCharacter*> all;
        Engine::SceneManager::FindObjectsOfType(all);
        return all;
    }

    // Each call spawns another archer, and the reference belongs to that unit's config, so call it
    // once and keep the result.
    const Game::CharacterConfig& archer() {
        return Spawn("Test.Archer", {0.f, -5.f, 0.f}, true, false)->config();
    }
};

TEST_F(IdleWanderersTest, OneWandererComesEveryQuarterSecondUpToTheCap) {
    Build(10);
    Run(1.1f);
    const int early = IdleCharacterPool::AliveCount();
    // 1.1 s holds four full quarter seconds: that gives five arrivals if the first comes at once,
    // four if it comes after one interval.
    EXPECT_GE(early, 4);
    EXPECT_LE(early, 5);
    int most = 0;
    // Four seconds are ample for ten arrivals at a quarter second each. Taking the maximum frame
    // by frame also catches a brief overshoot that the final count would miss.
    for (int i = 0; i < 240; ++i) {
        Frame();
        most = std::max(most, IdleCharacterPool::AliveCount());
    }
    EXPECT_EQ(most, 10) << "never more than the cap";
    EXPECT_EQ(IdleCharacterPool::AliveCount(), 10);
    EXPECT_EQ(manager->count(), 10);
    EXPECT_GE(IdleCharacterPool::instance()->size(), 10u) << "the pool makes more copies when all are out";
    EXPECT_EQ(Game::CharacterBattleManager::Enemies().size(), 10u) << "the board's units can target them";
}

TEST_F(IdleWanderersTest, WanderersNeverEnterFromTheBottomNorPickTheSameEdgeTwice) {
    Build(0);  // no stream: the test brings them in itself
    Frame();
    for (int i = 0; i < 60; ++i) {
        IdleCharacter* wanderer = IdleCharacterPool::Get();
        ASSERT_NE(wanderer, nullptr);
        wanderer->Construct();
        EXPECT_NE(wanderer->cachedTransform()->position(), kBottom) << "spawn " << i;
        EXPECT_TRUE(wanderer->isRoaming());
        // Sixty wanderers with five turns each make 300 picks, so a repeat that happens only now
        // and then would still show.
        for (int turn = 0; turn < 5; ++turn) {
            const Direction before = wanderer->direction();
            wanderer->GetDirection(false);
            EXPECT_NE(wanderer->direction(), before) << "spawn " << i;
        }
        // Switched off before the next Get, so no more than one is out at a time.
        wanderer->gameObject()->SetActive(false);
    }
}

TEST_F(IdleWanderersTest, AHitStopsAWandererEveryHitCountsAndItsDeathPaysNothingButMakesRoom) {
    Build(1);
    // Shorter than the 0.25 s interval, so the first wanderer has to come without waiting for it.
    Run(0.2f);
    ASSERT_EQ(IdleCharacterPool::AliveCount(), 1);
    IdleCharacter* wanderer = nullptr;
    for (IdleCharacter* w : Alive())
        if (w->gameObject()->activeSelf()) wanderer = w;
    ASSERT_NE(wanderer, nullptr);
    const Game::CharacterConfig& shooter = archer();
    Run(0.2f);
    wanderer->TakeDamage(shooter, false);
    // The first hit leaves 6 health, yet the state is already Die: that state stops the walk, and
    // it does not mean that the health is used up.
    EXPECT_EQ(wanderer->state(), Game::IdleCharacterState::Die);
    const Vector3 stopped = wanderer->cachedTransform()->position();
    Run(0.5f);
    EXPECT_EQ(wanderer->cachedTransform()->position(), stopped) << "it stands where the hit found it";
    EXPECT_EQ(IdleCharacterPool::AliveCount(), 1) << "standing, not dead: it still counts";

    const float coins = Game::DataCurrency::coin().value();
    // These two hits take the health from 6 to 2 and then to -2. The manager's count and the enemy
    // list must follow at once, since no frame runs before they are checked.
    wanderer->TakeDamage(shooter, false);
    wanderer->TakeDamage(4.f, true, false);  // a pyromancer's burn pays nothing either
    EXPECT_LE(wanderer->health()->Health(), 0.f) << "later hits count until it falls";
    EXPECT_EQ(manager->count(), 0);
    EXPECT_EQ(Game::DataCurrency::coin().value(), coins) << "wanderers pay nothing";
    EXPECT_TRUE(Game::CharacterBattleManager::Enemies().empty()) << "the dead leave the roster";
    // Longer than the 0.25 s interval but shorter than the _dieDuration of 0.5, so the replacement
    // does not wait for the fallen one to finish.
    Run(0.4f);
    EXPECT_EQ(manager->count(), 1) << "a new one comes within a quarter second";
}

TEST_F(IdleWanderersTest, TheBattleButtonParksEveryWandererAndStopsTheStream) {
    Build(10);
    Run(1.f);
    const int counted = manager->count();
    ASSERT_GT(counted, 0);
    // The checks that follow run without a frame between, so the parking must be complete when
    // Post returns.
    Quorix::Framework::StaticBus<Game::EventBattleIdleClean>::Post({});
    EXPECT_EQ(IdleCharacterPool::AliveCount(), 0);
    for (IdleCharacter* wanderer : Alive()) EXPECT_EQ(wanderer->cachedTransform()->position(), IdleCharacter::s_parking);
    EXPECT_TRUE(Game::CharacterBattleManager::Enemies().empty());
    // Time for about four more arrivals. At most about five of the ten places were filled before,
    // so an empty screen is not owed to the cap.
    Run(1.f);
    EXPECT_EQ(IdleCharacterPool::AliveCount(), 0) << "no new wanderer after the battle button";
    EXPECT_EQ(manager->count(), counted) << "parking is not a death";
}

}  // namespace
