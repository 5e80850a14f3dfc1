/*
 * Checks the boosters from the button press to their effect on units. Pressing a button spends
 * stock or asks the ads layer, and a granted press posts an EventBoosterActive on the static bus;
 * unit components and the rocket's aiming object react to that event. Tests of the button go
 * through Press and read the stock, the badges and a log of posted events, while tests of the
 * effects post the event directly with Fire. A fake ads layer answers at once, and time is stepped
 * in frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "game/battle/booster/BoosterAttack.h"
#include "game/battle/booster/BoosterButton.h"
#include "game/battle/booster/CharacterBooster.h"
#include "game/battle/booster/KnockBackInstance.h"
#include "game/battle/booster/Rocket.h"
#include "game/battle/booster/RocketBullseye.h"
#include "game/core/ads/AdsRewardLink.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataMaster.h"
#include "game/core/events/battle/EventBoosterActive.h"
#include "game/meta/mission/MissionManager.h"

namespace {

using Game::BoosterType;
using Game::Character;
using Quorix::Framework::StaticBus;

// Counts the boosters fired.
class BoosterLog final : public Engine::Component {
public:
    std::vector<BoosterType> fired;

protected:
    // The bus is static and outlives the component, so the subscription made here has to be undone
    // in OnDestroy with the same object and method.
    void Awake() override { StaticBus<Game::EventBoosterActive>::Subscribe(this, &BoosterLog::OnBooster); }
    void OnDestroy() override { StaticBus<Game::EventBoosterActive>::Unsubscribe(this, &BoosterLog::OnBooster); }

private:
    void OnBooster(const Game::EventBoosterActive& e) { fired.push_back(e.type()); }
};

// The ads layer: answers every rewarded ad at once with `answer`.
struct TestAds {
    // Static, and not reset in SetUp as the placements are, so a test sets it before a press that
    // may lead to an ad.
    static inline bool answer = false;
    static inline std::vector<int> placements;
    static void Show(int placement, Game::AdsRewardLink::RewardCallback onReward) {
        placements.push_back(placement);
        // The callback runs inside Show, so the result of a press can be checked on the next line
        // without running a frame.
        onReward(answer);
    }
};

class BattleBoosterTest : public BattleTest {
protected:
    BoosterLog* log = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        TestAds::placements.clear();
        Game::AdsRewardLink::Bind(&TestAds::Show);
        // A fixed seed makes the random choices, such as the rocket's target, repeat from run to
        // run.
        Engine::Random::InitState(7);
    }
    void TearDown() override {
        // Unbound before the world is torn down, so the static link does not carry the fake over
        // into other tests.
        Game::AdsRewardLink::Bind(nullptr);
        BattleTest::TearDown();
    }

    // A separate step and not part of SetUp, so a test decides when the world appears. The units
    // are defined before BuildWorld, and their move speed of 0 keeps them at their spawn points,
    // on which the aiming and push checks depend.
    void World() {
        Unit("Soldier", {{"_health", 100}, {"_attackRate", 1.0}, {"_attackRange", 0.5}, {"_moveSpeed", 0}});
        Unit("Brute", {{"_health", 1000}, {"armor", 50}, {"_moveSpeed", 0}, {"_attackRange", 0.5}});
        BuildWorld();
        log = Engine::GameObject::Create("BoosterLog")->AddComponent<BoosterLog>();
    }

    // Spawns a unit and gives it the CharacterBooster through which it takes part in the booster
    // tests; Booster() reads that component back.
    static Character* Join(const char* item, Engine::Vector3 at, bool isPlayer) {
        Character* unit = Spawn(item, at, isPlayer);
        unit->cachedGameObject()->AddComponent<Game::CharacterBooster>(std::string(), nullptr);
        return unit;
    }
    static Game::CharacterBooster* Booster(Character* unit) {
        return unit->cachedGameObject()->GetComponent<Game::CharacterBooster>();
    }
    // Skips the button, so neither stock nor ads nor mission counts are involved.
    static void Fire(BoosterType type) { StaticBus<Game::EventBoosterActive>::Post(Game::EventBoosterActive(type)); }
    static void Run(float seconds) {
        // The sum of float steps can run one frame over the requested time, so the checks keep at
        // least 0.05 s away from the moment something is due.
        for (float t = 0.f; t < seconds; t += 1.f / 60.f) Frame();
    }

    // Builds the least a BoosterButton needs: a clickable object with one child for the count
    // badge and one for the ad badge. The placement number 704 has no meaning here beyond being
    // recognised again in the list kept by TestAds.
    static Game::BoosterButton* Button(BoosterType type) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("BtnBooster");
        go->AddComponent<Engine::Button>();
        auto* count = Engine::GameObject::Create<Engine::RectTransform>("ObjCount", go->transform());
        auto* ads = Engine::GameObject::Create<Engine::RectTransform>("ObjAds", go->transform());
        Game::BoosterButton::Settings settings;
        settings.type = type;
        settings.adsRewardPlacement = 704;
        settings.objCount = count;
        settings.objAds = ads;
        return go->AddComponent<Game::BoosterButton>(settings);
    }
    // Calls the click handlers directly, with no pointer input or layout involved.
    static void Press(Quorix::Framework::UIButtonBase* button) { button->button()->onClick().Invoke(); }
};

TEST_F(BattleBoosterTest, TheStockIsSpentThenAWatchedAdFiresAndAFailedOneFiresNothing) {
    World();
    Game::DataBooster::rocket().SetValue(3);
    Game::BoosterButton* button = Button(BoosterType::Rocket);
    Frame();
    EXPECT_TRUE(button->isCountShown());
    EXPECT_FALSE(button->isAdsShown());
    // Three presses take the stock from 3 to 0, and the log must grow by one for each of them.
    for (int i = 0; i < 3; ++i) Press(button);
    EXPECT_EQ(log->fired.size(), 3u);
    EXPECT_EQ(Game::DataBooster::rocket().value(), 0);
    EXPECT_FALSE(button->isCountShown());
    EXPECT_TRUE(button->isAdsShown()) << "an empty booster offers the ad";
    EXPECT_TRUE(TestAds::placements.empty()) << "no ad while the stock lasts";

    TestAds::answer = false;
    Press(button);
    EXPECT_EQ(log->fired.size(), 3u) << "a failed ad fires nothing";
    EXPECT_EQ(Game::DataBooster::rocket().value(), 0);
    TestAds::answer = true;
    Press(button);
    ASSERT_EQ(log->fired.size(), 4u) << "a watched ad fires the booster";
    EXPECT_EQ(log->fired.back(), BoosterType::Rocket);
    // Both presses on the empty booster asked for an ad, the failed one as well as the watched
    // one.
    EXPECT_EQ(TestAds::placements, (std::vector<int>{704, 704}));
    EXPECT_EQ(Game::DataBooster::rocket().value(), 0) << "the ad does not touch the stock";

    Game::DataMaster::uiHidden().SetValue(true);
    EXPECT_FALSE(button->isAdsShown()) << "a hidden interface hides the ad badge";
    Press(button);
    EXPECT_EQ(log->fired.size(), 5u) << "with the interface hidden an empty booster fires without an ad";
    EXPECT_EQ(TestAds::placements.size(), 2u);
    Game::DataMaster::uiHidden().SetValue(false);
    EXPECT_TRUE(button->isAdsShown());
    // The badges must follow the stock value itself: no press and no frame comes between this
    // change and the checks.
    Game::DataBooster::rocket().SetValue(2);
    EXPECT_TRUE(button->isCountShown()) << "a refilled stock shows its count again";
    EXPECT_FALSE(button->isAdsShown());
}

// A fired booster counts one Use_Booster step however it was paid for; the free attack-speed button
// and a failed ad count nothing. A hidden interface grants without an ad and counts as a watched one.
TEST_F(BattleBoosterTest, FiredBoostersCountForTheBoosterMissions) {
    World();
    Game::MissionManager::Init();
    const Game::MissionConfig* boosters = Game::MissionManager::Get(Game::MissionID::Use_5_Booster);
    const Game::MissionConfig* ads = Game::MissionManager::Get(Game::MissionID::Watch_2_Ads);
    // Both missions are dereferenced below, so a missing one has to stop the test here.
    ASSERT_TRUE(boosters && ads);
    Game::DataBooster::ice().SetValue(1);
    Game::BoosterButton* button = Button(BoosterType::Ice);
    Frame();
    Press(button);  // from the stock
    TestAds::answer = false;
    Press(button);
    TestAds::answer = true;
    Press(button);
    Fire(BoosterType::AttackSpeed);  // the free button posts without counting
    // One from the stock and one from the watched ad make 2; the failed ad and the free button add
    // nothing. The press with the interface hidden then makes 3.
    EXPECT_EQ(boosters->data().conditionCount(), 2);
    EXPECT_EQ(ads->data().conditionCount(), 0) << "watched ads count where the ads layer reports them";
    Game::DataMaster::uiHidden().SetValue(true);
    Press(button);
    EXPECT_EQ(boosters->data().conditionCount(), 3);
    EXPECT_EQ(ads->data().conditionCount(), 1);
}

TEST_F(BattleBoosterTest, AttackSpeedLastsFiveSecondsFromTheLastPressAndEndsWithDeath) {
    World();
    Character* player = Join("Test.Soldier", {0.f, -2.f, 0.f}, true);
    Character* other = Join("Test.Soldier", {2.f, -2.f, 0.f}, true);
    Character* enemy = Join("Test.Soldier", {0.f, 3.f, 0.f}, false);
    StartBattle();
    Frame();
    Fire(BoosterType::AttackSpeed);
    EXPECT_TRUE(Booster(player)->isBoosted());
    EXPECT_FALSE(Booster(enemy)->isBoosted()) << "enemies are never boosted";
    // Presses at 0 s and 3 s, checks at 7 s and 8.2 s. Without the restart the boost would end at
    // 5 s; with it, at 8 s.
    Run(3.f);
    Fire(BoosterType::AttackSpeed);
    Run(4.f);
    EXPECT_TRUE(Booster(player)->isBoosted()) << "7 s after the first press, 4 s after the second";
    Run(1.2f);
    EXPECT_FALSE(Booster(player)->isBoosted()) << "5 s after the second press the boost is over";

    Fire(BoosterType::AttackSpeed);
    // Far more than the soldier's 100 health, so the unit dies while its boost still has nearly 5
    // s to run.
    other->TakeDamage(1000.f, false, true);
    Frame();
    EXPECT_FALSE(Booster(other)->isBoosted()) << "a dying unit loses its boost";
    EXPECT_TRUE(Booster(player)->isBoosted());
}

TEST_F(BattleBoosterTest, HealingHealsTheLivingPlayerUnitsOverTimeAndNeverTheDead) {
    World();
    Character* hurt = Join("Test.Soldier", {0.f, -2.f, 0.f}, true);
    Character* dead = Join("Test.Soldier", {2.f, -2.f, 0.f}, true);
    Character* enemy = Join("Test.Soldier", {0.f, 3.f, 0.f}, false);
    StartBattle();
    Frame();
    hurt->TakeDamage(70.f, false, true);
    enemy->TakeDamage(70.f, false, true);
    dead->TakeDamage(1000.f, false, true);
    // Lets the deaths take effect before the booster is fired, so the healing meets a unit that is
    // already dead.
    Frame();
    Fire(BoosterType::Healing);
    // 100 - 70 leaves 30, and the first 20 makes 50. The ticks after that give 70, 90 and then
    // 100, where the last one is cut off at the maximum instead of reaching 110.
    EXPECT_FLOAT_EQ(Health(hurt), 50.f) << "20 % of max health at once";
    EXPECT_FLOAT_EQ(Health(enemy), 30.f) << "enemies are not healed";
    EXPECT_FLOAT_EQ(Health(dead), 0.f) << "the dead stay dead";
    Run(1.05f);
    EXPECT_FLOAT_EQ(Health(hurt), 70.f) << "and 20 % more every second";
    Run(3.f);
    EXPECT_FLOAT_EQ(Health(hurt), 100.f) << "up to full, no further";
}

TEST_F(BattleBoosterTest, IceFreezesTheEnemiesForThreeSecondsAndARepeatRestartsIt) {
    World();
    Character* player = Join("Test.Soldier", {0.f, -2.f, 0.f}, true);
    Character* enemy = Join("Test.Soldier", {0.f, 3.f, 0.f}, false);
    Character* dying = Join("Test.Soldier", {2.f, 3.f, 0.f}, false);
    StartBattle();
    Frame();
    dying->TakeDamage(1000.f, false, true);
    // The killed enemy needs this frame to enter its dying state; otherwise the ice would meet a
    // unit not yet marked as dying.
    Frame();
    Fire(BoosterType::Ice);
    EXPECT_EQ(State(enemy), Game::CharacterState::Ice);
    EXPECT_NE(State(player), Game::CharacterState::Ice) << "player units never freeze";
    EXPECT_EQ(State(dying), Game::CharacterState::Die) << "ice on a dying enemy does nothing";
    // Ice at 0 s and again at 2 s, checks at 4.5 s and 5.2 s. The first ice alone would end at 3
    // s, the restarted one ends at 5 s.
    Run(2.f);
    Fire(BoosterType::Ice);
    Run(2.5f);
    EXPECT_EQ(State(enemy), Game::CharacterState::Ice) << "the second ice restarts the 3 s";
    Run(0.7f);
    EXPECT_NE(State(enemy), Game::CharacterState::Ice);
}

TEST_F(BattleBoosterTest, TheRocketAimsAtTheCrowdAndTheBlastAndTheWaveIgnoreArmour) {
    World();
    struct Case {
        const char* name;
        std::vector<Engine::Vector3> enemies;
        std::vector<Engine::Vector3> allowed;
    };
    // The pair in the third case is about 0.7 apart and its loner more than 5 away. In the last
    // case the two are about 7 apart, so neither is preferred.
    const Case cases[] = {
        {"no enemy: the middle of the field", {}, {{0.f, 2.5f, 0.f}}},
        {"one enemy: that enemy", {{1.5f, 4.f, 0.f}}, {{1.5f, 4.f, 0.f}}},
        {"a close pair among loners: the pair's first", {{-3.f, 0.f, 0.f}, {1.f, 4.f, 0.f}, {1.5f, 4.5f, 0.f}},
         {{1.f, 4.f, 0.f}}},
        {"no close pair: any enemy", {{-3.f, 0.f, 0.f}, {3.f, 4.f, 0.f}}, {{-3.f, 0.f, 0.f}, {3.f, 4.f, 0.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Character*> spawned;
        for (const Engine::Vector3& at : c.enemies) spawned.push_back(Join("Test.Brute", at, false));
        // The choice may be random, so the aim is taken several times and must land on an allowed
        // point on every roll. It is not required that each allowed point comes up.
        for (int roll = 0; roll < 8; ++roll) {
            const Engine::Vector3 aim = Game::RocketBullseye::AimPoint();
            bool found = false;
            for (const Engine::Vector3& allowed : c.allowed) found = found || (aim - allowed).magnitude() < 1e-4f;
            EXPECT_TRUE(found) << "aimed at (" << aim.x << ", " << aim.y << ")";
        }
        // Takes the enemies off the field; left active they would count in the next case's crowd
        // and draw the rocket fired below.
        for (Character* unit : spawned) unit->cachedGameObject()->SetActive(false);
    }

    // The blast: 500 + 10 % of 1000 on a 50 % armoured enemy, whole.
    Engine::Templates::Register("Test.Rocket", [](Engine::GameObject& root) {
        root.transform()->SetPosition({0.f, -8.f, 0.f});
        root.AddComponent<Game::Rocket>(std::string());
    });
    Engine::Templates::Register("Test.Wave", [](Engine::GameObject& root) {
        root.AddComponent<Game::KnockBackInstance>();
    });
    auto* start = Engine::GameObject::Create("Start");
    start->transform()->SetPosition({0.f, -4.f, 0.f});
    Engine::GameObject::Create("RocketBullseye")->AddComponent<Game::RocketBullseye>("Test.Rocket", "Test.Wave",
                                                                                   start->transform());
    // The one enemy left on the field, so the rocket has to aim at it.
    Character* brute = Join("Test.Brute", {0.f, 4.f, 0.f}, false);
    StartBattle();
    Frame();
    Fire(BoosterType::Rocket);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Health(brute), 1000.f) << "still in flight";
    Run(0.7f);
    // 500 + 100 = 600 off 1000 leaves 400. Had the 50 armour halved the damage, 700 would be left.
    EXPECT_FLOAT_EQ(Health(brute), 400.f) << "500 + 10 % of 1000, armour ignored, one unit below the lone enemy";

    // Joined after the rocket has struck, so its health is still whole when the wave reaches it.
    Character* pushed = Join("Test.Brute", {-3.f, 0.f, 0.f}, false);
    Frame();
    auto* wave = Engine::GameObject::Create("Wave")->AddComponent<Game::KnockBackInstance>();
    // Called directly instead of moving the wave into the unit, so the check does not depend on
    // the physics. 200 + 100 = 300 off 1000 leaves 700; halved by armour it would be 850.
    wave->OnCollide(*pushed);
    EXPECT_FLOAT_EQ(Health(pushed), 700.f) << "200 + 10 % of 1000, armour ignored";
    Run(1.1f);
    // The unit started at height 0 and cannot walk, so the whole distance comes from the push.
    EXPECT_NEAR(pushed->position().y, 2.f, 0.05f) << "pushed 2 up the field";
}

}  // namespace
