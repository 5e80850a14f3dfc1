/*
 * Runs small battles frame by frame and judges attacks by the health that units lose. The fixture
 * registers projectile templates and two kinds of unit; a test builds the world with the templates
 * it needs pooled, starts the battle, spawns units at chosen points, takes a projectile from the
 * pool and launches it with Construct. Time is then advanced just past the moment a hit, return or
 * expiry is due. Besides damage, the tests check that a spent projectile goes inactive and leaves
 * the live count, since its pooled copy is used again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/battle/projectile/FlameBullet.h"
#include "game/battle/projectile/BulletTrail.h"
#include "game/battle/projectile/HatBullet.h"
#include "game/battle/projectile/PumpkinBullet.h"
#include "game/battle/projectile/RicochetBullet.h"

namespace {


using Engine::GameObject;
using Game::Character;

// A projectile template: a small kinematic trigger with a body and a hit effect.
template <class TBullet, class... Args>
void RegisterProjectile(const char* name, float speed, Args... args) {
    // Captures by value because the builder runs later, when a unit or pool item is made, and the
    // parameters of this function are gone by then.
    Engine::Templates::Register(name, [=](GameObject& root) {
        root.AddComponent<Game::GamePoolItem>();
        root.AddComponent<Engine::Rigidbody2D>();
        auto* collider = root.AddComponent<Engine::CircleCollider2D>();
        collider->SetRadius(0.1f);
        collider->SetIsTrigger(true);
        Game::Bullet::Settings settings;
        settings.moveSpeed = speed;
        settings.objRenderer = GameObject::Create("Body", root.transform());
        settings.objHit = GameObject::Create("Hit", root.transform());
        root.AddComponent<TBullet>(settings, args...);
    });
}

class BattleAttackTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        RegisterProjectile<Game::Bullet>("Test.Bullet", 10.f);
        RegisterProjectile<Game::RicochetBullet>("Test.Ricochet", 10.f, 2, 2.f);
        RegisterProjectile<Game::HatBullet>("Test.Hat", 6.f);
        // A range of 0.1 and a wait of 100 s keep these units from striking on their own, so lost
        // health can be put down to the projectile under test. The 1000 health outlasts the damage
        // dealt here.
        Unit("Dummy", {{"_health", 1000}, {"_attackRange", 0.1}, {"_attackRate", 100}});
        Unit("Shooter", {{"_attackDamage", 10}, {"_attackRange", 0.1}, {"_attackRate", 100}});
    }

    template <class TBullet = Game::Bullet>
    static TBullet* Fire(const char* item, Character& owner, Character& target) {
        // The item must be among the templates passed to BuildWorld. Construct launches the copy,
        // so anything the launch depends on has to be in place before this call.
        auto* bullet = Game::GamePool::GetItem(item)->GetComponent<TBullet>();
        bullet->Construct(owner, target);
        return bullet;
    }

    // Counts from the configured health. A unit whose maximum is raised above that would read too
    // low, which is why the flame test has its own version based on MaxHealth.
    static float Lost(const Character* unit) { return unit->config().health() - Health(unit); }
};

TEST_F(BattleAttackTest, BlowsLandEveryRatePlusDelayOverTheSpeedFactor) {
    Unit("Fencer", {{"_attackDamage", 1}, {"_attackRange", 2}, {"_attackRate", 0.5}, {"_attackDelay", 0.25}});
    BuildWorld();
    StartBattle();
    Character* fencer = Spawn("Test.Fencer", {0.f, 0.f, 0.f}, true);
    Character* dummy = Spawn("Test.Dummy", {0.f, 1.f, 0.f}, false);
    fencer->attack()->SetSpeedMultiple(2.f);
    std::vector<double> blows;
    float last = Health(dummy);
    // 180 frames are 3 s. With a gap of at most 0.425 s after a first blow before 0.2 s, seven
    // blows fit, so the demand for six below leaves one to spare.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Frame();
        // A blow is seen as a drop in health since the previous frame, so its time is exact to one
        // frame, and two blows within one frame would count as one.
        if (Health(dummy) < last) blows.push_back(Engine::Time::time());
        last = Health(dummy);
    }
    ASSERT_GE(blows.size(), 6u);
    // (0.5 + 0.25) / 2, and a frame or so of rounding at each step of the cycle.
    for (std::size_t i = 1; i < blows.size(); ++i) {
        // The allowed gap is therefore 0.3749 to 0.425 s, the upper slack being three frames.
        EXPECT_GE(blows[i] - blows[i - 1], 0.375 - 1e-4) << "between blows " << i - 1 << " and " << i;
        EXPECT_LE(blows[i] - blows[i - 1], 0.375 + 3.0 / 60.0) << "between blows " << i - 1 << " and " << i;
    }
    // The wind-up is 0.25 / 2 = 0.125 s, while a full cycle first would put the blow at 0.375 s.
    // The limit is absolute engine time, so it relies on the clock being near zero when the fight
    // begins.
    EXPECT_LT(blows.front(), 0.2) << "a fresh target is struck after the wind-up only";
}

TEST_F(BattleAttackTest, AStraightBulletHurtsTheFirstOpponentInItsWayAndPassesItsOwnSide) {
    BuildWorld({"Test.Bullet"});
    StartBattle();
    Character* shooter = Spawn("Test.Shooter", {0.f, 0.f, 0.f}, true);
    Character* friendly = Spawn("Test.Dummy", {0.f, 1.5f, 0.f}, true);
    Character* blocker = Spawn("Test.Dummy", {0.f, 3.f, 0.f}, false);
    Character* aimedAt = Spawn("Test.Dummy", {0.f, 6.f, 0.f}, false);
    // With their state managers off, the targets stay where they were spawned and the flight times
    // can be worked out from the distances.
    blocker->stateManager()->SetEnabled(false);
    aimedAt->stateManager()->SetEnabled(false);
    Frame();
    Game::Bullet* bullet = Fire("Test.Bullet", *shooter, *aimedAt);
    EXPECT_EQ(Game::Bullet::liveCount(), 1);
    // At speed 10 the shot needs about 0.3 s to the blocker at 3 and 0.6 s to the far unit at 6. A
    // full second would therefore show a bullet that wrongly flew on.
    Engine::Engine::Advance(1.f);
    EXPECT_FLOAT_EQ(Lost(friendly), 0.f);
    EXPECT_FLOAT_EQ(Lost(blocker), 10.f);
    EXPECT_FLOAT_EQ(Lost(aimedAt), 0.f);
    EXPECT_EQ(Game::Bullet::liveCount(), 0);
    EXPECT_FALSE(bullet->gameObject()->activeSelf()) << "back to the pool once its hit effect played";

    // One that finds nobody is back after its 3 s.
    Character* away = Spawn("Test.Dummy", {100.f, 0.f, 0.f}, false);
    // At speed 10 the shot covers about 30 units in 3 s, so a target 100 away is out of reach and
    // the lifetime alone ends the flight. The checks at 2.9 s and 3.1 s lie on either side of that
    // limit.
    bullet = Fire("Test.Bullet", *shooter, *away);
    Engine::Engine::Advance(2.9f);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    Engine::Engine::Advance(0.2f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

// It may come back to one it hit before, but never turns twice in a row toward the same one.
TEST_F(BattleAttackTest, ARicochetHitsAtMostThreeAndStopsWithNobodyNear) {
    struct Case {
        const char* name;
        std::vector<Engine::Vector3> enemies;
        int hits;
    };
    // In the crowd the other three stand 1.3, 1.4 and 1.6 from the first, so targets do not run
    // out and the limit of three hits is what stops the shot. In the second case the neighbour is
    // 6 away, too far to turn to.
    const Case cases[] = {
        {"a crowd of four within reach", {{0.f, 3.f, 0.f}, {1.2f, 3.5f, 0.f}, {-1.2f, 3.8f, 0.f}, {0.f, 4.6f, 0.f}}, 3},
        {"one alone", {{0.f, 3.f, 0.f}, {6.f, 3.f, 0.f}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildWorld({"Test.Ricochet"});
        StartBattle();
        Character* shooter = Spawn("Test.Shooter", {0.f, 0.f, 0.f}, true);
        std::vector<Character*> enemies;
        for (Engine::Vector3 at : c.enemies) {
            enemies.push_back(Spawn("Test.Dummy", at, false));
            enemies.back()->stateManager()->SetEnabled(false);
        }
        Frame();
        Fire<Game::RicochetBullet>("Test.Ricochet", *shooter, *enemies.front());
        Engine::Engine::Advance(2.f);
        float lost = 0.f;
        // Summed over the group because the order of the bounces is open and one enemy may be hit
        // twice; three hits of 10 make 30 however they are spread.
        for (Character* enemy : enemies) lost += Lost(enemy);
        EXPECT_FLOAT_EQ(lost, 10.f * float(c.hits));
        EXPECT_EQ(Game::Bullet::liveCount(), 0);
        // Gives the next case a fresh world. The order matters: the test framework calls TearDown
        // once more after the body, so the loop has to end with a world that is set up.
        TearDown();
        SetUp();
    }
}

TEST_F(BattleAttackTest, AHatHitsFliesBackAndIsCaughtByItsThrower) {
    BuildWorld({"Test.Hat"});
    StartBattle();
    Character* thrower = Spawn("Test.Shooter", {0.f, 4.f, 0.f}, false);
    Character* player = Spawn("Test.Dummy", {0.f, 0.f, 0.f}, true);
    thrower->stateManager()->SetEnabled(false);
    Frame();
    auto* hat = Fire<Game::HatBullet>("Test.Hat", *thrower, *player);
    // The hat flies 4 units at speed 6, about 0.67 s, so at 0.8 s it has hit and is on its way
    // back. The further second is more than the return needs.
    Engine::Engine::Advance(0.8f);
    EXPECT_FLOAT_EQ(Lost(player), 10.f);
    EXPECT_TRUE(hat->isTurnBack());
    Engine::Engine::Advance(1.f);
    EXPECT_FALSE(hat->gameObject()->activeSelf()) << "caught";
    EXPECT_FLOAT_EQ(Lost(player), 10.f) << "one hit only";
    // The flag must be cleared, as the same pooled hat will be thrown again and has to start on
    // its outward flight.
    EXPECT_FALSE(hat->isTurnBack());
}

TEST_F(BattleAttackTest, AFlameBurnsItsOwnersOpponentsOnEntryThenEveryIntervalAndGoesOutWithNobodyLeftInside) {
    struct Case {
        const char* name;
        bool ownerIsPlayer;
    };
    // Ladder units also fight as enemies: a harmless enemy flame would leave its wave unending.
    const Case cases[] = {{"a player unit's flame", true}, {"an enemy's flame", false}};
    // 25 health is five ticks of 5: one on entry, one after the first half second and three more
    // during the waits that follow.
    Unit("Victim", {{"_health", 25}, {"_attackRange", 0.1}, {"_attackRate", 100}});
    // The player's side may carry a health bonus: count from the unit's own full health.
    const auto lost = [](const Character* unit) { return unit->health()->MaxHealth() - Health(unit); };
    BuildWorld();
    StartBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Character* owner = Spawn("Test.Shooter", {0.f, 0.f, 0.f}, c.ownerIsPlayer);
        // The flame: a trigger zone on a child of the unit, reaching 3 units up.
        auto* flame = GameObject::Create("Flame", owner->transform());
        auto* zone = GameObject::Create("Zone", flame->transform());
        // Centred at 1.5 with a height of 3, the box spans 0 to 3 above the owner. Victim at 2 and
        // friend at 1 both stand inside, so side alone decides who burns.
        zone->transform()->SetLocalPosition({0.f, 1.5f, 0.f});
        auto* box = zone->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({1.f, 3.f});
        box->SetIsTrigger(true);
        auto* burner = zone->AddComponent<Game::FlameBullet>(owner, flame, nullptr);
        Frame();
        Character* victim = Spawn("Test.Victim", {0.f, 2.f, 0.f}, !c.ownerIsPlayer);
        Character* friendly = Spawn("Test.Victim", {0.f, 1.f, 0.f}, c.ownerIsPlayer);
        for (Character* unit : {victim, friendly}) unit->stateManager()->SetEnabled(false);
        // Two frames let the overlap be noticed and the entry tick land, yet stay far below the
        // 0.5 s interval, so exactly one tick is expected.
        Frame();
        Frame();
        // The shooter's final damage of 10 (its config) x 0.5 s a tick.
        EXPECT_FLOAT_EQ(burner->damagePerTick(), 5.f);
        EXPECT_FLOAT_EQ(lost(victim), 5.f) << "a tick on entry";
        Engine::Engine::Advance(0.5f);
        EXPECT_FLOAT_EQ(lost(victim), 10.f);
        if (!c.ownerIsPlayer) {
            EXPECT_FALSE(victim->isHitTVShown()) << "the flame-hit effect is an enemy's";
        } else {
            EXPECT_TRUE(victim->isHitTVShown()) << "burnt enemies show the flame-hit effect";
            // Shorter than the 0.5 s between ticks, so no new burn can show the effect again
            // before the check.
            Engine::Engine::Advance(0.4f);
            EXPECT_FALSE(victim->isHitTVShown());
        }
        Engine::Engine::Advance(2.f);
        EXPECT_LE(Health(victim), 0.f) << "burnt to death";
        EXPECT_FLOAT_EQ(lost(friendly), 0.f) << "the owner's side is not burnt";
        EXPECT_FALSE(flame->activeSelf()) << "out, with nobody alive inside";
        // Clears the field for the next case, which spawns at the same points. The flame is a
        // child of the owner and goes with it.
        for (Character* unit : {owner, victim, friendly}) unit->cachedGameObject()->SetActive(false);
        Frame();
    }
}

TEST_F(BattleAttackTest, APumpkinBurstsWhereItLandsAndHurtsEveryLivingPlayerUnitInItsCircleOnce) {
    Engine::Templates::Register("Test.Pumpkin", [](GameObject& root) {
        root.AddComponent<Game::GamePoolItem>();
        // Measured from the landing point, the near unit is 0.5 away and the armoured one about
        // 1.12, both within 1.5; the third, at 3, is outside.
        root.AddComponent<Engine::CircleCollider2D>()->SetRadius(1.5f);
        root.AddComponent<Game::PumpkinBullet>("Test.Blast");
    });
    Engine::Templates::Register("Test.Blast", [](GameObject&) {});
    Unit("Boss", {{"_attackDamage", 100}, {"_type", 2}, {"_attackRange", 0.1}, {"_attackRate", 100}});
    Unit("Armoured", {{"_health", 1000}, {"armor", 50}, {"_attackRange", 0.1}, {"_attackRate", 100}});
    BuildWorld({"Test.Pumpkin"});
    StartBattle();
    Character* boss = Spawn("Test.Boss", {0.f, 8.f, 0.f}, false);
    boss->stateManager()->SetEnabled(false);
    Character* near = Spawn("Test.Dummy", {0.5f, 0.f, 0.f}, true);
    Character* armoured = Spawn("Test.Armoured", {-1.f, 0.5f, 0.f}, true);
    Character* outside = Spawn("Test.Dummy", {3.f, 0.f, 0.f}, true);
    Frame();
    auto* pumpkin = Game::GamePool::GetItem("Test.Pumpkin")->GetComponent<Game::PumpkinBullet>();
    // Placed at the boss before Construct, so that the flight starts there and not wherever the
    // pooled copy last lay.
    pumpkin->cachedTransform()->SetPosition(boss->position());
    pumpkin->Construct(*boss, {0.f, 0.f, 0.f}, 0.5f);
    EXPECT_EQ(Game::PumpkinBullet::liveCount(), 1);
    Engine::Engine::Advance(1.f);
    EXPECT_FLOAT_EQ(Lost(near), 120.f) << "1.2 x the boss's 100";
    // 120 halved by 50 armour is 60; applying the armour twice would leave 30.
    EXPECT_FLOAT_EQ(Lost(armoured), 60.f) << "a fixed amount: armour counts once";
    EXPECT_FLOAT_EQ(Lost(outside), 0.f);
    EXPECT_FALSE(pumpkin->gameObject()->activeSelf());
    EXPECT_EQ(Game::PumpkinBullet::liveCount(), 0);
}

TEST_F(BattleAttackTest, AStoppedProjectileLeavesItsTrailToFadeAndTakesItBackAtTheNextLaunch) {
    Engine::Templates::Register("Test.Trailed", [](GameObject& root) {
        root.AddComponent<Game::GamePoolItem>();
        root.AddComponent<Engine::Rigidbody2D>();
        auto* collider = root.AddComponent<Engine::CircleCollider2D>();
        collider->SetRadius(0.1f);
        collider->SetIsTrigger(true);
        // The trail has an object of its own so that it can be detached and outlive the shot that
        // drew it.
        auto* trailObject = GameObject::Create("Trail", root.transform());
        auto* trail = trailObject->AddComponent<Game::BulletTrail>(trailObject->AddComponent<Engine::ParticleSystem>(),
                                                                  0.3f, true);
        trail->SetEnabled(false);
        Game::Bullet::Settings settings;
        settings.moveSpeed = 10.f;
        settings.trail = trail;
        root.AddComponent<Game::Bullet>(settings);
    });
    BuildWorld({"Test.Trailed"});
    StartBattle();
    Character* shooter = Spawn("Test.Shooter", {0.f, 0.f, 0.f}, true);
    Character* enemy = Spawn("Test.Dummy", {0.f, 3.f, 0.f}, false);
    enemy->stateManager()->SetEnabled(false);
    Frame();
    auto* shot = Fire("Test.Trailed", *shooter, *enemy);
    // Looked up while the shot is still flying: once the trail is detached, a search among the
    // shot's children would not find it.
    Engine::Transform* trail = shot->transform()->Find("Trail");
    ASSERT_NE(trail, nullptr);
    // Three units at speed 10 take at most 0.3 s, so this is just after the hit and before the
    // trail has faded.
    Engine::Engine::Advance(0.35f);
    ASSERT_GT(Lost(enemy), 0.f);
    EXPECT_NE(trail->parent(), shot->transform()) << "left behind where the shot stopped";
    EXPECT_TRUE(trail->gameObject()->activeSelf());
    Engine::Engine::Advance(0.4f);
    EXPECT_FALSE(trail->gameObject()->activeSelf()) << "faded and hidden";
    Engine::Engine::Advance(0.5f);
    auto* again = Fire("Test.Trailed", *shooter, *enemy);
    // The parent checks below compare against this same object, so they mean nothing if the pool
    // hands out another copy.
    ASSERT_EQ(again, shot) << "the same copy from the pool";
    EXPECT_EQ(trail->parent(), shot->transform());
    // Looks at the whole chain of parents, so it also fails if the trail is back under a shot that
    // is itself inactive.
    EXPECT_TRUE(trail->gameObject()->activeInHierarchy());
}

}  // namespace
