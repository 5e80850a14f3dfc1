/*
 * Checks the skills of bosses and special enemies: thrown pumpkins, rage, the hat throws with walk
 * and charge, the saw and the healer. The fixture pools a pumpkin and a hat and gives the game
 * manager the scene points that the skills read. A test spawns its units, in most cases posts the
 * battle's init event, adds the skill component to a spawned enemy and steps frames. Results are
 * read from the skill's phase or state, the live projectiles and the health of the units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/boss/BossAnimation.h"
#include "game/battle/boss/BossChaseSkill.h"
#include "game/battle/boss/BossPumpkinSkill.h"
#include "game/battle/boss/BossRageSkill.h"
#include "game/battle/boss/BossTakeDamge.h"
#include "game/battle/boss/CharacteSkillHealing.h"
#include "game/battle/boss/CharacterSkillSaw.h"
#include "game/battle/projectile/HatBullet.h"
#include "game/battle/projectile/PumpkinBullet.h"
#include "game/core/events/battle/EventBoosterActive.h"

namespace {

using Game::Character;
using Quorix::Framework::StaticBus;

// The same names serve for registering the templates, filling the pool and setting up the skills;
// if they differed, a skill would ask for an item that was not pooled.
constexpr const char* kPumpkin = "Test.Pumpkin";
constexpr const char* kHat = "Test.Hat";

// Every error line written while it lives.
class ErrorLog {
public:
    ErrorLog() {
        // The sink holds a pointer to this object, so an ErrorLog must stay where it was built and
        // not be copied or moved.
        _sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) lines.emplace_back(line);
        });
    }
    // Removing the sink first matters: the destructor's body runs before the list is destroyed, so
    // no line can be written into a dead list.
    ~ErrorLog() { Engine::Log::RemoveSink(_sink); }
    std::vector<std::string> lines;

private:
    int _sink = 0;
};

class BattleBossTest : public BattleTest {
protected:
    // These three stay null until World() is called with points.
    Engine::Transform* pumpkinStart = nullptr;
    Engine::Transform* bossPos = nullptr;
    Engine::Transform* chaseEnd = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        Engine::Random::InitState(11);
        Engine::Templates::Register(kPumpkin, [](Engine::GameObject& root) {
            root.AddComponent<Game::GamePoolItem>();
            Engine::GameObject::Create("Zone", root.transform())->AddComponent<Engine::CircleCollider2D>()->SetRadius(1.f);
            root.AddComponent<Game::PumpkinBullet>(std::string());
        });
        Engine::Templates::Register(kHat, [](Engine::GameObject& root) {
            root.AddComponent<Game::GamePoolItem>();
            root.AddComponent<Engine::Rigidbody2D>();
            auto* collider = root.AddComponent<Engine::CircleCollider2D>();
            collider->SetRadius(0.3f);
            collider->SetIsTrigger(true);
            root.AddComponent<Game::HatBullet>(Game::Bullet::Settings{});
        });
        Unit("Soldier", {{"_health", 1000}, {"_moveSpeed", 0}, {"_attackRange", 0.5}, {"_attackDamage", 1}});
        // Round numbers that the checks build on: 1000 health makes one percent 10, and 100 damage
        // makes the rage and saw results easy to follow. The id is looked for in the error line of
        // the pumpkin test.
        Unit("Boss", {{"_id", "B_T"}, {"_health", 1000}, {"_isBoss", true}, {"_type", 2}, {"_attackDamage", 100}, {"_attackRate", 1.0},
                      {"_attackDelay", 0.2}, {"_moveSpeed", 0}, {"_attackRange", 0.5}});
    }

    // The world with the pumpkin and the hat pooled and the scene's three points (unless `points` is false).
    void World(bool points = true) {
        BuildWorld({kPumpkin, kHat});
        // Returning here leaves the game manager without its points, which is the condition the
        // error case needs.
        if (!points) return;
        auto point = [](const char* name, Engine::Vector3 at) {
            auto* go = Engine::GameObject::Create(name);
            go->transform()->SetPosition(at);
            return go->transform();
        };
        pumpkinStart = point("PumpkinBulletStart", {0.f, 6.f, 0.f});
        bossPos = point("BossPos", {0.f, 3.f, 0.f});
        chaseEnd = point("ChaseSkillEnd", {0.f, -3.f, 0.f});
        gameManager->SetPumpkinBulletStart(pumpkinStart);
        gameManager->SetBossPos(bossPos);
        gameManager->SetChaseSkillEnd(chaseEnd);
    }

    static void Run(float seconds) {
        // Steps whole frames, so an event may fall a frame late; the times used in the tests leave
        // room for that.
        for (float t = 0.f; t < seconds; t += 1.f / 60.f) Frame();
    }
    static Game::BossPumpkinSkill* Pumpkin(Character* boss) {
        return boss->cachedGameObject()->AddComponent<Game::BossPumpkinSkill>(Game::BossPumpkinSkill::Settings{kPumpkin});
    }
    // Fits a spawned boss with what the charge needs. The animation and the child objects come
    // first because the settings handed to the skill point to them.
    static Game::BossChaseSkill* Chase(Character* boss) {
        Engine::GameObject& go = *boss->cachedGameObject();
        go.AddComponent<Game::BossAnimation>(Game::BossAnimation::Configs{});
        auto* hitbox = Engine::GameObject::Create("BossTakeDamge", go.transform())->AddComponent<Game::BossTakeDamge>(boss);
        auto* gored = Engine::GameObject::Create("VfxGored", go.transform());
        // Hidden to begin with, so that finding it shown later proves the skill turned it on.
        gored->SetActive(false);
        Game::BossChaseSkill::Settings settings;
        // Long enough for the three throws, the walk and the charge.
        settings.skillCooldown = 12.f;
        settings.hatTemplateRef = kHat;
        settings.bulletSpawnPoint = go.transform();
        settings.vfxGored = gored;
        settings.bossTakeDamge = hitbox;
        return go.AddComponent<Game::BossChaseSkill>(settings);
    }
};

TEST_F(BattleBossTest, ThePumpkinLandsOnALoneUnitOrTheFirstOfACloseParOrTheMiddleOfTheField) {
    World();
    struct Case {
        const char* name;
        std::vector<Engine::Vector3> players;
        std::vector<Engine::Vector3> allowed;
    };
    // In the third case unit 1 is about 5.4 from unit 2, while units 2 and 3 are 2 apart. In the
    // fourth, the partners stand 1 apart and the pairs more than 6, so units 1 and 3 are the two
    // valid answers.
    const Case cases[] = {
        {"no player unit", {}, {{0.f, 2.5f, 0.f}}},
        {"one unit", {{2.f, -3.f, 0.f}}, {{2.f, -3.f, 0.f}}},
        {"only units 2 and 3 within 3: unit 2", {{-4.f, -4.f, 0.f}, {1.f, -2.f, 0.f}, {3.f, -2.f, 0.f}},
         {{1.f, -2.f, 0.f}}},
        {"two close pairs: either pair's first",
         {{-4.f, -4.f, 0.f}, {-3.f, -4.f, 0.f}, {3.f, -2.f, 0.f}, {4.f, -2.f, 0.f}},
         {{-4.f, -4.f, 0.f}, {3.f, -2.f, 0.f}}},
        {"no unit within 3 of another: any", {{-4.f, -4.f, 0.f}, {4.f, -2.f, 0.f}}, {{-4.f, -4.f, 0.f}, {4.f, -2.f, 0.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Character*> spawned;
        for (const Engine::Vector3& at : c.players) spawned.push_back(Spawn("Test.Soldier", at, true));
        // Posted after the spawns, so the battle begins with this case's units on the field.
        StaticBus<Game::EventBattleInit>::Post(Game::EventBattleInit{});
        // Where several answers are allowed the pick may vary, so it is repeated; each roll must
        // give an allowed point, but not all of them need to turn up.
        for (int roll = 0; roll < 12; ++roll) {
            const Engine::Vector3 aim = Game::BossPumpkinSkill::GetPos();
            bool found = false;
            for (const Engine::Vector3& allowed : c.allowed) found = found || (aim - allowed).magnitude() < 1e-4f;
            EXPECT_TRUE(found) << "landed at (" << aim.x << ", " << aim.y << ")";
        }
        // Otherwise these units would form pairs with those of the next case.
        for (Character* unit : spawned) unit->cachedGameObject()->SetActive(false);
    }
}

TEST_F(BattleBossTest, ThePumpkinBossThrowsAfterItsDelayAndNotAtAnEmptyFieldNorWithoutItsLaunchPoint) {
    struct Case {
        const char* name;
        bool points;
        bool players;
        int pumpkins;
        int errors;
    };
    const Case cases[] = {
        {"a player unit to aim at", true, true, 1, 0},
        {"no player unit", true, false, 0, 0},
        {"no launch point in the scene: one error, ordinary attack", false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the world of the previous case so that World() can build one with or without
        // points. The templates and units from SetUp are not registered again, so they have to
        // survive the shutdown.
        Engine::Engine::Shutdown();
        World(c.points);
        // Created after the world and anew for each case, so it holds just the errors written
        // during this battle.
        ErrorLog errors;
        if (c.players) Spawn("Test.Soldier", {0.f, -3.f, 0.f}, true);
        Character* boss = Spawn("Test.Boss", {0.f, 4.f, 0.f}, false);
        StaticBus<Game::EventBattleInit>::Post(Game::EventBattleInit{});
        StartBattle();
        // Added once the battle is running, so the start delay counts from here: no pumpkin after
        // 0.9 s, one by 1.3 s.
        Game::BossPumpkinSkill* skill = Pumpkin(boss);
        Run(0.9f);
        EXPECT_EQ(Game::PumpkinBullet::liveCount(), 0) << "nothing before the start delay";
        Run(0.4f);
        EXPECT_EQ(Game::PumpkinBullet::liveCount(), c.pumpkins);
        EXPECT_EQ(int(errors.lines.size()), c.errors);
        if (c.errors) {
            EXPECT_NE(errors.lines[0].find("Boss B_T"), std::string::npos) << errors.lines[0];
            // The skill turns itself off after reporting, which is what keeps it to one error
            // instead of one per attempt.
            EXPECT_FALSE(skill->enabled());
        }
    }
}

TEST_F(BattleBossTest, TheRageStartsAtThirtyPercentAndEndsWithTheBoss) {
    World();
    Spawn("Test.Soldier", {0.f, -3.f, 0.f}, true);
    Character* boss = Spawn("Test.Boss", {0.f, 4.f, 0.f}, false);
    auto* rage = boss->cachedGameObject()->AddComponent<Game::BossRageSkill>(Game::BossRageSkill::Settings{});
    Frame();
    // Leaves 301 of 1000, just above the limit. The single point taken next gives 300, which shows
    // that the limit itself already starts the rage.
    boss->TakeDamage(699.f, false, true);
    Frame();
    EXPECT_EQ(rage->state(), Game::BossState::Normal) << "30.1 % left";
    boss->TakeDamage(1.f, false, true);
    Frame();
    EXPECT_EQ(rage->state(), Game::BossState::Rage) << "exactly 30 % left";
    // The state changes first and the stronger values follow when the clip ends. No animation
    // component is added in this test, and one more frame is enough.
    Frame();
    EXPECT_FLOAT_EQ(boss->config().attackDamage(), 200.f) << "damage doubled once the rage clip is over";
    EXPECT_FLOAT_EQ(boss->config().attackRate(), 1.5f) << "the wait between blows grows by half";
    // Leaving the field has to undo the rage: 200 goes back to 100, or the raised damage would
    // stay in the config.
    boss->cachedGameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(boss->config().attackDamage(), 100.f) << "the template's config is given back";
    EXPECT_EQ(rage->state(), Game::BossState::Normal);
}

TEST_F(BattleBossTest, TheChargeFollowsThreeThrowsAndIceBreaksItOff) {
    World();
    Character* player = Spawn("Test.Soldier", {0.f, -1.f, 0.f}, true);
    // Spawned exactly on the boss point, so the skill can start at once without first walking
    // there.
    Character* boss = Spawn("Test.Boss", {0.f, 3.f, 0.f}, false);
    StaticBus<Game::EventBattleInit>::Post(Game::EventBattleInit{});
    StartBattle();
    Game::BossChaseSkill* skill = Chase(boss);
    Frame();
    Frame();
    EXPECT_EQ(skill->phase(), Game::BossChaseSkill::Phase::Throw) << "at the boss point the skill starts";
    Run(0.6f);
    EXPECT_TRUE(skill->isHatOut()) << "the first hat leaves half a second into the throw";
    // Brings the clock to about 5.9 s, just before the third 2 s throw is over.
    Run(5.3f);
    EXPECT_EQ(skill->phase(), Game::BossChaseSkill::Phase::Throw) << "three throws 2 s apart";
    // The change is due within a few frames but not on an exact one, so up to 12 frames (0.2 s)
    // are allowed. If the phase has not come by then, the assertion below stops the test. The
    // charge is awaited in the same way.
    for (int i = 0; i < 12 && skill->phase() != Game::BossChaseSkill::Phase::Walk; ++i) Frame();
    ASSERT_EQ(skill->phase(), Game::BossChaseSkill::Phase::Walk) << "then the walk";
    Run(1.9f);
    EXPECT_EQ(skill->phase(), Game::BossChaseSkill::Phase::Walk) << "a 2 s walk";
    for (int i = 0; i < 12 && skill->phase() != Game::BossChaseSkill::Phase::Charge; ++i) Frame();
    ASSERT_EQ(skill->phase(), Game::BossChaseSkill::Phase::Charge);
    EXPECT_TRUE(skill->isChargeHitboxOn());
    EXPECT_TRUE(skill->isGoredShown());
    const float before = boss->position().y;
    Frame();
    EXPECT_LT(boss->position().y, before) << "charging down";

    // Posted on the bus, not applied to the unit, so the skill itself has to listen for ice. The
    // checks follow without a frame in between: stopping, hiding the effect and recalling the hat
    // must all happen during the post.
    StaticBus<Game::EventBoosterActive>::Post(Game::EventBoosterActive(Game::BoosterType::Ice));
    EXPECT_EQ(skill->phase(), Game::BossChaseSkill::Phase::None) << "ice stops the charge";
    EXPECT_FALSE(skill->isChargeHitboxOn());
    EXPECT_FALSE(skill->isGoredShown());
    EXPECT_FALSE(skill->isHatOut());
    const float stopped = boss->position().y;
    // Long enough for a charge that was still running to move the boss visibly.
    Run(0.3f);
    EXPECT_FLOAT_EQ(boss->position().y, stopped) << "the charge does not move on";
    (void)player;
}

TEST_F(BattleBossTest, ASawCutsThePlayerUnitsInsideItAndAHealerHealsOnlyLivingEnemies) {
    World();
    Character* player = Spawn("Test.Soldier", {0.f, 0.f, 0.f}, true);
    Character* sawman = Spawn("Test.Boss", {0.f, 1.f, 0.f}, false);
    StaticBus<Game::EventBattleInit>::Post(Game::EventBattleInit{});
    auto* blade = Engine::GameObject::Create("Saw", sawman->cachedTransform());
    auto* collider = blade->AddComponent<Engine::CircleCollider2D>();
    // The blade sits on the sawman at height 1, so the player unit at 0 is 1 away and inside the
    // 1.5 radius. Both units reach just 0.5 with ordinary blows, so the health lost here comes
    // from the saw.
    collider->SetRadius(1.5f);
    collider->SetIsTrigger(true);
    auto* saw = blade->AddComponent<Game::CharacterSkillSaw>(sawman);
    Frame();
    Run(0.1f);
    EXPECT_EQ(saw->damagableLists().size(), 1u) << "the player unit stands in the blade";
    const float first = Health(player);
    EXPECT_FLOAT_EQ(first, 950.f) << "one tick of 100 x 0.5 at once";
    Run(0.5f);
    EXPECT_FLOAT_EQ(Health(player), 900.f) << "and one every half second";
    sawman->stateManager()->StartIce(1.f);
    // The next tick would be due about 0.4 s from here and the ice lasts 1 s, so an unfrozen saw
    // would have cut to 850 within this time.
    Run(0.9f);
    EXPECT_FLOAT_EQ(Health(player), 900.f) << "a frozen saw does not cut";

    // The healer: 10 % per pulse to living enemies only.
    Character* hurt = Spawn("Test.Soldier", {3.f, 4.f, 0.f}, false);
    Character* dead = Spawn("Test.Soldier", {-3.f, 4.f, 0.f}, false);
    hurt->TakeDamage(500.f, false, true);
    dead->TakeDamage(2000.f, false, true);
    // The player unit is below full health, so a heal given to it by mistake would show.
    player->TakeDamage(100.f, false, true);
    Frame();
    // The saw is still frozen during this frame and the next, so it cannot change the value
    // between this reading and the check.
    const float playerHealth = Health(player);
    auto* healer = Engine::GameObject::Create("Healer");
    auto* figure = Engine::GameObject::Create("Figure", healer->transform());
    healer->AddComponent<Game::CharacteSkillHealing>(figure, 0.1f, 2.f);
    Frame();
    // 500 + 10 % of the 1000 maximum is 600; a tenth of the current health would give 550.
    EXPECT_FLOAT_EQ(Health(hurt), 600.f) << "the first pulse at once";
    EXPECT_FLOAT_EQ(Health(dead), 0.f) << "no revival";
    EXPECT_FLOAT_EQ(Health(player), playerHealth) << "player units are not healed";
    Run(2.05f);
    EXPECT_FLOAT_EQ(Health(hurt), 700.f) << "the next pulse 2 s later";
    // Hides the figure and not the healer's own object, so the component stays active and has to
    // check the figure before it heals. One more pulse would give 800.
    figure->SetActive(false);
    Run(2.05f);
    EXPECT_FLOAT_EQ(Health(hurt), 700.f) << "a hidden healer heals no more";
}

}  // namespace
