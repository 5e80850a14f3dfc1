/*
 * Checks what hits and heals do to a unit's health, its bar, its damage number, the coins paid and
 * the kill missions. Target() registers a unit of 100 health, builds the world and spawns it, so
 * percentages and points read the same. Hits come in two ways: Character::TakeDamage() takes an
 * attacker's config and leads to the number shown, while health()->TakeDamage() takes a plain
 * amount and returns what was removed. Table tests rebuild the world between cases by calling
 * TearDown() and SetUp() themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "BattleFixture.h"
#include "engine/core/SceneManager.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataMission.h"
#include "game/meta/mission/MissionManager.h"
#include "game/field/character/FactoryCharacter.h"

namespace {


using Game::Character;

class BattleHealthTest : public BattleTest {
protected:
    Character* target = nullptr;

    // A unit of 100 health and the given armour, on its first frame.
    Character* Target(float armor, bool isPlayer) {
        Unit("Target", {{"_health", 100}, {"armor", armor}});
        BuildWorld();
        // Not joined, so it doesn't set off chasing while the tests time heals and bars.
        Character* unit = Spawn("Test.Target", {}, isPlayer, false);
        Frame();
        return unit;
    }

    // No attacking unit is needed: a hit takes its damage from a config alone.
    static std::shared_ptr<Game::CharacterConfig> Attacker(float damage) {
        auto config = std::make_shared<Game::CharacterConfig>();
        Quorix::Framework::FieldCodec::Decode(nlohmann::json{{"_attackDamage", damage}, {"_type", 0}}, *config);
        return config;
    }

    // The text of the damage number shown (one at a time here).
    static std::string LastNumber() {
        const auto* number = Engine::SceneManager::FindObjectOfType<Game::TextDamage>();
        // With no number in the scene the comparison in the test fails, instead of a null pointer
        // being followed.
        return number ? number->text()->text() : "";
    }
};

TEST_F(BattleHealthTest, ArmourCountsOnTheShownHitAndAgainInTheIntakeWithAMinimumOfOne) {
    struct Case {
        const char* name;
        float armor;
        float damage;
        bool isTrueDame;
        const char* shown;
        float removed;
    };
    // Armour is a percentage taken off twice: 100 becomes 80 on the number, and 80 * 0.8 = 64
    // leaves the health. The floor of 1 holds in both steps: a hit of 1 at armour 60 gives 0.4,
    // shown as 1, and that 1 gives 0.4 again but removes 1.
    const Case cases[] = {
        {"armour 20, hit 100: 80 shown, 64 removed", 20.f, 100.f, false, "-80", 64.f},
        {"true damage ignores armour twice", 20.f, 100.f, true, "-100", 100.f},
        {"0.4 after armour still removes 1", 60.f, 1.f, false, "-1", 1.f},
        {"armour 100 removes 1 per hit", 100.f, 500.f, false, "-1", 1.f},
        {"no armour", 0.f, 37.f, false, "-37", 37.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target = Target(c.armor, true);
        target->TakeDamage(*Attacker(c.damage), c.isTrueDame);
        EXPECT_FLOAT_EQ(100.f - Health(target), c.removed);
        EXPECT_EQ(LastNumber(), c.shown);
        // Each case needs its own Test.Target with another armour, so the world is rebuilt. Ending
        // on SetUp() leaves a live world for the TearDown() that googletest runs afterwards.
        TearDown();
        SetUp();
    }
}

TEST_F(BattleHealthTest, AnOverkillRemovesWhatIsLeftAndDiesOnceAndTheDeadTakeNothing) {
    target = Target(0.f, true);
    int deaths = 0;
    struct Counter {
        int* n;
        void Count() { ++*n; }
    } counter{&deaths};
    target->health()->eventDie.Subscribe(&counter, &Counter::Count);
    EXPECT_FLOAT_EQ(target->health()->TakeDamage(70.f, false), 70.f);
    EXPECT_FLOAT_EQ(target->health()->TakeDamage(500.f, false), 30.f) << "only what was left";
    EXPECT_FLOAT_EQ(target->health()->TakeDamage(500.f, false), 0.f);
    target->TakeDamage(*Attacker(50.f), false);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(State(target), Game::CharacterState::Die);
    EXPECT_FALSE(target->health()->bar()->gameObject()->activeSelf()) << "the bar goes with the last hit";
    // The counter is a local, so the event must let go of its address before the test returns.
    target->health()->eventDie.Unsubscribe(&counter, &Counter::Count);
}

// Every battle unit that falls counts for the kill missions once, whichever side it fought on.
TEST_F(BattleHealthTest, EachDeathOnEitherSideCountsOneKillForTheMissions) {
    Game::MissionManager::Init();
    const Game::MissionConfig* kills = Game::MissionManager::Get(Game::MissionID::Kill_50_Enemies);
    ASSERT_NE(kills, nullptr);
    // The fixture isn't reset between the passes, so the mission's count adds up. The second hit
    // of a pass lands on a unit already dead and must not count.
    for (bool isPlayer : {true, false, true}) {
        Character* unit = Target(0.f, isPlayer);
        unit->TakeDamage(*Attacker(500.f), false);
        unit->TakeDamage(*Attacker(500.f), false);
    }
    EXPECT_EQ(kills->data().conditionCount(), 3) << "three deaths, each counted once";
}

TEST_F(BattleHealthTest, CoinsArePaidOnlyForHealthRemovedFromEnemies) {
    struct Case {
        const char* name;
        bool isPlayer;
        float damage;
        float factor;
        float coins;
    };
    const float perDamage = Game::FactoryCharacter::coinPerDamage();
    const Case cases[] = {
        {"an enemy hit for 40", false, 40.f, 1.f, 40.f * perDamage},
        {"an enemy overkilled pays its 100 only", false, 400.f, 1.f, 100.f * perDamage},
        {"the battle's factor", false, 40.f, 2.f, 80.f * perDamage},
        {"a player unit pays nothing", true, 40.f, 1.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target = Target(0.f, c.isPlayer);
        // Starting from a balance other than zero shows that the pay is added to it, not written
        // over it.
        Game::DataCurrency::coin().SetValue(10.f);
        Game::BattleStatic::coinEarnFactor = c.factor;
        target->TakeDamage(*Attacker(c.damage), false);
        target->TakeDamage(*Attacker(c.damage), false);  // a second hit pays only if health was left
        // An enemy hit for 40 has 60 left, so the second hit pays for min(40, 60) = 40 more; one
        // hit for 400 has nothing left. The case's own coins already include the factor but this
        // part doesn't, so the next line applies it.
        const float second = c.isPlayer || c.damage >= 100.f ? 0.f : std::min(c.damage, 100.f - c.damage);
        const float expected = c.coins + second * perDamage * c.factor;
        EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), 10.f + expected);
        EXPECT_FLOAT_EQ(Game::BattleStatic::coinEarnTotal, expected);
        TearDown();
        SetUp();
    }
}

TEST_F(BattleHealthTest, HealsStopAtTheMaximumAndNeverReviveTheDead) {
    target = Target(0.f, false);
    Game::CharacterHealth* health = target->health();
    health->TakeDamage(10.f, true);
    target->Heal(0.3f);
    EXPECT_FLOAT_EQ(Health(target), 100.f) << "30 % at 90 % health fills it exactly";
    EXPECT_TRUE(health->isHealingShown());
    Engine::Engine::Advance(1.1f);
    EXPECT_FALSE(health->isHealingShown()) << "the effect goes a second after the last heal";

    // Over time: 25 per second from 40, at once and then every second, stopping when full.
    health->TakeDamage(60.f, true);
    // The 60 just taken leaves 40. The first 25 comes at once, giving 65, and each step of 1.02 s
    // is just long enough for one more: 90, then 115 cut to 100.
    health->Healing(0.25f);
    EXPECT_FLOAT_EQ(Health(target), 65.f);
    Engine::Engine::Advance(1.02f);
    EXPECT_FLOAT_EQ(Health(target), 90.f);
    Engine::Engine::Advance(1.02f);
    EXPECT_FLOAT_EQ(Health(target), 100.f);
    EXPECT_FALSE(health->isHealingShown()) << "full: the effect is hidden and the routine ends";

    // Already full: nothing at all.
    health->Healing(0.25f);
    EXPECT_FALSE(health->isHealingShown());

    // The enemies' healer reaches enemies; the dead stay dead.
    health->TakeDamage(150.f, true);
    // The target was made an enemy, so this event is meant for its side; a revival would show as
    // health above 0.
    Quorix::Framework::StaticBus<Game::EventHealingEnemies>::Post(Game::EventHealingEnemies(0.5f));
    health->Healing(0.5f);
    Engine::Engine::Advance(0.9f);  // still lying there, before it goes back to the pool
    EXPECT_FLOAT_EQ(Health(target), 0.f);
}

TEST_F(BattleHealthTest, TheEnemyHealerReachesEnemiesOnly) {
    // Both units come from this one template, so their side is what decides who is healed. A fifth
    // of the maximum of 100 lifts the enemy from 50 to 70.
    Unit("Target", {{"_health", 100}});
    BuildWorld();
    Character* enemy = Spawn("Test.Target", {}, false, false);
    Character* player = Spawn("Test.Target", {3.f, 0.f, 0.f}, true, false);
    Frame();
    enemy->health()->TakeDamage(50.f, true);
    player->health()->TakeDamage(50.f, true);
    Quorix::Framework::StaticBus<Game::EventHealingEnemies>::Post(Game::EventHealingEnemies(0.2f));
    EXPECT_FLOAT_EQ(Health(enemy), 70.f);
    EXPECT_FLOAT_EQ(Health(player), 50.f);
}

TEST_F(BattleHealthTest, HitsDuringTheTrailingBarsFollowStartNoSecondFollowAndItEndsOnTheLast) {
    target = Target(0.f, true);
    Game::CharacterHealthBar* bar = target->health()->bar();
    const float delay = Game::FactoryCharacter::healthBarSubDelay(), duration = Game::FactoryCharacter::healthBarDuration();
    target->health()->TakeDamage(20.f, true);
    EXPECT_FLOAT_EQ(bar->value(), 0.8f);
    EXPECT_FLOAT_EQ(bar->subValue(), 1.f) << "the trailing bar waits";
    Engine::Engine::Advance(delay + duration * 0.5f);
    EXPECT_TRUE(bar->isFollowing());
    target->health()->TakeDamage(30.f, true);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // The one follow ends where it would have, on the newest value.
    Engine::Engine::Advance(duration * 0.5f + 0.02f);
    // The follow begun by the first hit is over after delay + duration. One restarted by the
    // second hit would still be under way, since only half the duration and 0.02 s have passed
    // since then.
    EXPECT_FALSE(bar->isFollowing());
    EXPECT_FLOAT_EQ(bar->subValue(), 0.5f);
}

}  // namespace
