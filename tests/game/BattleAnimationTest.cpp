/*
 * Checks which clip a unit's animation component shows and how fast it runs, by moving engine time
 * forward and reading the skeleton's state back. The fixture registers a template with a skeleton,
 * a character, its state manager and the animation component, builds the world from it and spawns
 * one unit; the tests then play clips or freeze the unit. Track 0 holds the spawn, idle, attack
 * and move clips, and track 1 the hit clip laid over them.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/character/CharacterAnimation.h"

namespace {

using Game::Character;
using Game::CharacterAnimation;

// A unit drawn by a shipped rig, so its clips have their real lengths.
class BattleAnimationTest : public BattleTest {
protected:
    Character* unit = nullptr;
    CharacterAnimation* anim = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        Engine::Templates::Register("Test.Figure", [](Engine::GameObject& root) {
            root.AddComponent<Game::GamePoolItem>();
            auto config = std::make_shared<Game::CharacterConfig>();
            auto* figure = Engine::GameObject::Create("Root", root.transform())->AddComponent<Engine::SkeletonAnimation>("knight");
            root.AddComponent<Game::Character>(config);
            root.AddComponent<Game::CharacterStateManager>();
            CharacterAnimation::Configs configs;
            // A speed other than 1, so a return to idle timed by the plain clip length would come
            // too late and fail the test.
            configs.attack.timeScale = 2.f;
            root.AddComponent<CharacterAnimation>(figure, configs);
        });
        BuildWorld({"Test.Figure"});
        unit = Spawn("Test.Figure", {}, true, false);
        anim = unit->anim();
        Frame();
    }

    std::string_view Playing(int track) const { return anim->skeleton()->state().currentAnimationName(track); }
    float Speed() const { return anim->skeleton()->state().GetCurrent(0).timeScale(); }
};

TEST_F(BattleAnimationTest, ASpawnOrAttackReturnsToIdleAfterItsClipAndAHitPlaysOverWhateverPlays) {
    EXPECT_EQ(Playing(0), "spawn") << "a unit pops in on its first frame";
    Engine::Engine::Advance(1.f);
    EXPECT_EQ(Playing(0), "idle");

    anim->PlayAttack();
    EXPECT_TRUE(anim->isCurrentAnimAttack());
    EXPECT_FLOAT_EQ(Speed(), 2.f) << "the clip's own speed";
    // Back to idle after the clip's length at its own speed: half the clip here.
    Engine::Engine::Advance(anim->Duration(anim->configAttack()) / 2.f + 0.05f);
    EXPECT_EQ(Playing(0), "idle");

    anim->PlayMove();
    anim->PlayHit();
    EXPECT_EQ(Playing(0), "move");
    EXPECT_EQ(Playing(1), "hit");

    // A move cancels a pending return to idle.
    anim->PlayAttack();
    // A return to idle left over from the attack would fall inside the second advanced below and
    // replace the move.
    anim->PlayMove();
    Engine::Engine::Advance(1.f);
    EXPECT_EQ(Playing(0), "move");
}

TEST_F(BattleAnimationTest, FreezingStopsTheFigureAndFreezingAgainNeverLosesItsSpeed) {
    anim->SetTimeScale(1.5f);
    anim->PlayMove();
    EXPECT_FLOAT_EQ(Speed(), 1.5f);
    unit->stateManager()->StartIce(1.f);
    EXPECT_FLOAT_EQ(Speed(), 0.f);
    // This freeze arrives while the speed is already 0; were that 0 saved as the speed to restore,
    // the unit would thaw motionless instead of at 1.5.
    unit->stateManager()->StartIce(1.f);
    EXPECT_FLOAT_EQ(Speed(), 0.f);
    Engine::Engine::Advance(1.1f);
    EXPECT_FLOAT_EQ(anim->GetTimeScale(), 1.5f) << "the speed from before the first freeze";
}

}  // namespace
