/*
 * Drives units through their states, Idle, Chase, Attack, Ice, Win and Die, by placing them at
 * chosen distances and advancing the engine's time. Positions and durations are picked so that
 * each check falls clearly before or after the moment a state should change. Player units and
 * enemies follow different rules, so several tests set up both sides and compare them. The battle
 * is already started when a test body begins.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/core/Time.h"

namespace {


using Game::Character;
using Game::CharacterState;

class BattleStateTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Range 2, slow hits, so nobody dies unless a test wants it.
        Unit("Grunt", {{"_health", 1000}, {"_attackRange", 2}, {"_attackDamage", 1}, {"_moveSpeed", 1}});
        // The last argument names the unit this one leaves behind when it dies as an enemy. Its 10
        // health against the grunt's 1000 lets a test tell the two apart, and a die duration of 1
        // s sets when it returns to the pool.
        Unit("Splitter", {{"_health", 10}, {"_attackRange", 2}, {"_attackDamage", 1}, {"_dieDuration", 1}}, {},
             "Test.Grunt");
        BuildWorld();
        StartBattle();
    }

    static void Kill(Character* unit) { unit->health()->TakeDamage(100000.f, true); }
};

TEST_F(BattleStateTest, AtExactlyRangeTheIdlePlayerAttacksWhileTheChasingEnemyKeepsWalking) {
    Character* player = Spawn("Test.Grunt", {0.f, 0.f, 0.f}, true);
    Character* enemy = Spawn("Test.Grunt", {0.f, 2.f, 0.f}, false);
    Frame();
    EXPECT_EQ(State(player), CharacterState::Attack) << "distance <= range";
    // The enemy entered Chase at exactly its range: it needs to be closer.
    EXPECT_EQ(State(enemy), CharacterState::Chase);
    EXPECT_TRUE(enemy->movement()->enabled());
    // At speed 1 the enemy covers up to 0.2 in this time, going from distance 2 to about 1.8,
    // which is inside its range.
    Engine::Engine::Advance(0.2f);
    EXPECT_EQ(State(enemy), CharacterState::Attack);
    EXPECT_FALSE(enemy->movement()->enabled());
    EXPECT_LT(enemy->position().y, 2.f) << "it walked toward its target";
}

TEST_F(BattleStateTest, TargetsLostDeadOrTakenAwaySendPlayersToIdleAndEnemiesToChase) {
    struct Case {
        const char* name;
        bool playerActs;   // the acting unit is the player's
        // Deactivating the target leaves it alive, so the actor has to notice the loss without a
        // death.
        bool vanish;       // its target goes back to the pool instead of dying
        CharacterState after;
    };
    const Case cases[] = {
        {"player, target dies", true, false, CharacterState::Idle},
        {"enemy, target dies", false, false, CharacterState::Chase},
        {"player, target taken away", true, true, CharacterState::Idle},
        {"enemy, target taken away", false, true, CharacterState::Chase},
    };
    // Far from everyone: the battle goes on when a target falls, and there is someone left to look for.
    Spawn("Test.Grunt", {30.f, -30.f, 0.f}, true);
    // Together with the player unit above, this leaves one bystander on each side. Both are far
    // outside the range of 2 around the origin, so they cannot become the actor's next attack
    // target within the frames below.
    Spawn("Test.Grunt", {30.f, 30.f, 0.f}, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target stands 1 away, within the range of 2, so the actor can attack without walking
        // far.
        Character* target = Spawn("Test.Grunt", {0.f, 1.f, 0.f}, !c.playerActs);
        Character* actor = Spawn("Test.Grunt", {0.f, 0.f, 0.f}, c.playerActs);
        Engine::Engine::Advance(0.1f);
        // Stops here if the actor never attacked, since the state checked afterwards would then
        // prove nothing.
        ASSERT_EQ(State(actor), CharacterState::Attack);
        if (c.vanish)
            target->cachedGameObject()->SetActive(false);
        else
            Kill(target);
        Frame();
        Frame();
        EXPECT_EQ(State(actor), c.after);
        // Clears both units off the field, so the next case starts with the two bystanders alone.
        actor->cachedGameObject()->SetActive(false);
        target->cachedGameObject()->SetActive(false);
        Frame();
    }
}

TEST_F(BattleStateTest, AnEnemyWithNoOpponentWaitsInAttackUntilOneComesThenChasesIt) {
    Character* enemy = Spawn("Test.Grunt", {0.f, 0.f, 0.f}, false);
    Frame();
    Frame();
    // With nobody to fight, the enemy ends up in Attack with no target instead of staying in
    // Chase.
    EXPECT_EQ(State(enemy), CharacterState::Attack);
    EXPECT_EQ(enemy->stateManager()->attackTarget(), nullptr);
    EXPECT_EQ(enemy->attack()->Target(), nullptr);
    // An opponent out of range: waiting on would leave the wave open forever.
    Character* player = Spawn("Test.Grunt", {0.f, -10.f, 0.f}, true);
    Frame();
    Frame();
    EXPECT_EQ(State(enemy), CharacterState::Chase);
    // The player is 10 away and the range is 2, so at speed 1 the walk takes about 8 s. Ten
    // seconds leave a margin.
    Engine::Engine::Advance(10.f);
    EXPECT_EQ(State(enemy), CharacterState::Attack) << "it walked up to the player";
    EXPECT_EQ(enemy->stateManager()->attackTarget(), player);
}

TEST_F(BattleStateTest, FreezingAgainRestartsTheTimerAndTheFrozenDeadStayDead) {
    // The two stand 20 apart, far beyond their range, so the thawed enemy returns to Chase and not
    // to Attack.
    Character* player = Spawn("Test.Grunt", {0.f, -10.f, 0.f}, true);
    Character* enemy = Spawn("Test.Grunt", {0.f, 10.f, 0.f}, false);
    Frame();
    enemy->stateManager()->StartIce(1.f);
    EXPECT_EQ(State(enemy), CharacterState::Ice);
    EXPECT_FALSE(enemy->movement()->enabled());
    Engine::Engine::Advance(0.6f);
    // The first freeze would end at 1.0 s. This one starts at 0.6 s and ends at 1.6 s, so the
    // enemy is still frozen at 1.2 s and free at 1.7 s.
    enemy->stateManager()->StartIce(1.f);
    Engine::Engine::Advance(0.6f);
    EXPECT_EQ(State(enemy), CharacterState::Ice) << "the second freeze counts from its own start";
    Engine::Engine::Advance(0.5f);
    EXPECT_EQ(State(enemy), CharacterState::Chase);

    player->stateManager()->StartIce(0.5f);
    // The unit dies while frozen, so Die has to replace Ice and then hold against both calls
    // below.
    Kill(player);
    Engine::Engine::Advance(0.3f);
    player->stateManager()->StartIce(0.5f);  // ignored for the dying
    player->stateManager()->StartWin();      // so is a win
    EXPECT_EQ(State(player), CharacterState::Die);
}

TEST_F(BattleStateTest, TheWinningSideCelebratesAndNobodyCanBeHitAnyMore) {
    Character* player = Spawn("Test.Grunt", {0.f, -10.f, 0.f}, true);
    Character* enemy = Spawn("Test.Grunt", {0.f, 10.f, 0.f}, false);
    // A second player unit, so that one can die while the other remains to celebrate.
    Character* fallen = Spawn("Test.Grunt", {3.f, -10.f, 0.f}, true);
    Frame();
    Kill(fallen);
    Quorix::Framework::StaticBus<Game::EventBattleResult>::Post(Game::EventBattleResult(true));
    EXPECT_EQ(State(player), CharacterState::Win);
    EXPECT_EQ(State(fallen), CharacterState::Die) << "no win for the dead";
    EXPECT_NE(State(enemy), CharacterState::Win);
    // Colliders go off on both sides, winners and losers alike.
    EXPECT_FALSE(player->collider()->enabled());
    EXPECT_FALSE(enemy->collider()->enabled());
}

TEST_F(BattleStateTest, ASplittingEnemyLeavesExactlyOneEnemyAtItsPlaceHalfASecondLaterButAPlayerUnitNone) {
    Spawn("Test.Grunt", {0.f, -10.f, 0.f}, true);
    Character* enemy = Spawn("Test.Splitter", {2.f, 5.f, 0.f}, false);
    Frame();
    // Counted with the splitter still alive. The count should drop by one at its death and return
    // to this value when the grunt is born.
    const std::size_t before = Game::CharacterBattleManager::Enemies().size();
    Kill(enemy);
    Engine::Engine::Advance(0.4f);
    EXPECT_EQ(Game::CharacterBattleManager::Enemies().size(), before - 1) << "not yet";
    // This makes 0.6 s since the death, just past the half second the birth takes.
    Engine::Engine::Advance(0.2f);
    ASSERT_EQ(Game::CharacterBattleManager::Enemies().size(), before);
    // The newest enemy stands at the end of the list.
    Character* born = Game::CharacterBattleManager::Enemies().back().get();
    EXPECT_EQ(born->config().health(), 1000.f) << "the grunt it carried";
    EXPECT_FALSE(born->isPlayer());
    EXPECT_NEAR(born->position().x, 2.f, 0.05f);
    // The newborn may already be walking toward the player far below. In 0.1 s at speed 1 it moves
    // about 0.1 down but little more than 0.01 sideways, hence the looser tolerance on y.
    EXPECT_NEAR(born->position().y, 5.f, 0.3f);
    Engine::Engine::Advance(1.f);
    EXPECT_EQ(Game::CharacterBattleManager::Enemies().size(), before) << "exactly one";

    // The same template on the player's side splits into nothing.
    Character* mine = Spawn("Test.Splitter", {-3.f, -10.f, 0.f}, true);
    Frame();
    const std::size_t players = Game::CharacterBattleManager::Players().size();
    Kill(mine);
    // Twice the delay after which an enemy would have split, so a late birth would be seen too.
    Engine::Engine::Advance(1.f);
    EXPECT_EQ(Game::CharacterBattleManager::Enemies().size(), before);
    EXPECT_EQ(Game::CharacterBattleManager::Players().size(), players - 1);
}

TEST_F(BattleStateTest, ADeadUnitGoesBackToThePoolAfterItsDieDuration) {
    Character* enemy = Spawn("Test.Splitter", {0.f, 5.f, 0.f}, false);
    Spawn("Test.Grunt", {0.f, -10.f, 0.f}, true);
    Frame();
    Kill(enemy);
    // The die duration is 1 s, so the unit is still on the field at 0.9 s and gone at 1.1 s.
    Engine::Engine::Advance(0.9f);
    EXPECT_TRUE(enemy->gameObject()->activeSelf());
    Engine::Engine::Advance(0.2f);
    EXPECT_FALSE(enemy->gameObject()->activeSelf());
    EXPECT_EQ(State(enemy), CharacterState::Idle) << "a unit back in the pool stands idle";
}

}  // namespace
