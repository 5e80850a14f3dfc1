/*
 * Checks which opponent the battle roster offers as a target and when it announces a clean wave or
 * a lost battle. The tests spawn units on both sides, remove them by death, deactivation or
 * leaving a slot, and read the outcome from the roster and from the counters in events.
 * Announcements depend on StartBattle having run, so its place in a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "game/field/board/FieldSlot.h"

namespace {

using Game::Character;
using Game::CharacterBattleManager;

class BattleRosterTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Unit("Grunt", {{"_health", 10}, {"_attackRange", 1}});
        BuildWorld();
    }

    // The damage is a hundred times the grunt's 10 health, so one call kills.
    static void Kill(Character* unit) { unit->health()->TakeDamage(1000.f, true); }
};

TEST_F(BattleRosterTest, TheNearestOpponentWinsAndOnATieTheEarlierOne) {
    StartBattle();
    Character* player = Spawn("Test.Grunt", {0.f, 0.f, 0.f}, true);
    Character* first = Spawn("Test.Grunt", {3.f, 4.f, 0.f}, false);    // 5 away
    Character* second = Spawn("Test.Grunt", {-4.f, 3.f, 0.f}, false);  // 5 away too
    Character* far = Spawn("Test.Grunt", {0.f, 6.f, 0.f}, false);
    EXPECT_EQ(CharacterBattleManager::GetClosestCharacter(*player), first);
    Kill(first);
    EXPECT_EQ(CharacterBattleManager::GetClosestCharacter(*player), second) << "the dead are no targets";
    // Deactivating leaves the unit alive, so this checks a different exclusion from the kill
    // above. With both units at distance 5 gone, the one at distance 6 is next.
    second->cachedGameObject()->SetActive(false);
    EXPECT_EQ(CharacterBattleManager::GetClosestCharacter(*player), far) << "nor the inactive";
    EXPECT_EQ(CharacterBattleManager::GetClosestCharacter(*far), player) << "enemies look for player units";
}

TEST_F(BattleRosterTest, TheLastEnemyCleansTheWaveOnceAndTheLastPlayerLosesOnceOnlyWhileStarted) {
    // Arranging the board: no announcements.
    Character* player = Spawn("Test.Grunt", {0.f, -3.f, 0.f}, true);
    Character* early = Spawn("Test.Grunt", {0.f, 3.f, 0.f}, false);
    // This is the only enemy on the field, yet its death counts for nothing because StartBattle
    // has not run.
    Kill(early);
    EXPECT_EQ(events->waveClean, 0);

    StartBattle();
    Character* a = Spawn("Test.Grunt", {1.f, 3.f, 0.f}, false);
    Character* b = Spawn("Test.Grunt", {2.f, 3.f, 0.f}, false);
    Kill(a);
    EXPECT_EQ(events->waveClean, 0);
    Kill(b);
    // Removing a unit that has already died must not raise the count to 2.
    CharacterBattleManager::Remove(*b);
    EXPECT_EQ(events->waveClean, 1) << "once, however often the last one is removed";

    // A fresh enemy keeps the field contested, so the player's death is a defeat.
    Character* c = Spawn("Test.Grunt", {1.f, 3.f, 0.f}, false);
    Kill(player);
    EXPECT_EQ(events->results, std::vector<bool>{false});
    Kill(c);
    EXPECT_EQ(events->results, std::vector<bool>{false}) << "the loss is posted once";
    EXPECT_TRUE(CharacterBattleManager::Players().empty());
}

TEST_F(BattleRosterTest, AWaveTableWaveIsCleanOnlyOnceItsExpectedTotalHasArrived) {
    gameManager->SetUseWaveConfig(true);
    // Six enemies are expected but each loop brings three, so the field is empty once at 3 of 6
    // and again at 6 of 6.
    Game::BattleStatic::enemyWaveCount = 6;
    StartBattle();
    Spawn("Test.Grunt", {0.f, -3.f, 0.f}, true);
    std::vector<Character*> step;
    for (int i = 0; i < 3; ++i) step.push_back(Spawn("Test.Grunt", {float(i), 3.f, 0.f}, false));
    for (Character* enemy : step) Kill(enemy);
    EXPECT_EQ(events->waveClean, 0) << "3 of 6 arrived: the next step is still to come";
    // Drops the pointers to the dead, so the second kill loop touches the three new enemies alone.
    step.clear();
    for (int i = 0; i < 3; ++i) step.push_back(Spawn("Test.Grunt", {float(i), 3.f, 0.f}, false));
    for (Character* enemy : step) Kill(enemy);
    EXPECT_EQ(events->waveClean, 1);
    EXPECT_EQ(CharacterBattleManager::instance()->enemyCount(), 0) << "counted afresh for the next wave";
}

TEST_F(BattleRosterTest, AUnitLeavingItsBoardSlotLeavesThePlayerListQuietly) {
    StartBattle();
    Character* player = Spawn("Test.Grunt", {0.f, -3.f, 0.f}, true);
    // With an enemy present and the battle started, the death of the last player would post a
    // loss. Leaving the slot must not.
    Spawn("Test.Grunt", {0.f, 3.f, 0.f}, false);
    auto* slot = Engine::GameObject::Create("Slot")->AddComponent<Game::FieldSlot>(true, "");
    slot->SetCharacter(player);
    slot->UnsetCharacter();
    EXPECT_TRUE(CharacterBattleManager::Players().empty());
    EXPECT_TRUE(events->results.empty()) << "leaving a slot loses no battle";
}

}  // namespace
