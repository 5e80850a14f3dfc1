/*
 * Checks what a single slot does with its unit and its merge hint, and how a grid of children is
 * laid out. A slot that receives a unit becomes its parent and gives it a side and a drawing
 * depth, but letting go of it changes nothing on the unit. Hints come from the pool and must
 * return there, whether they are switched off or their slot is destroyed.
 */
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "game/core/data/DataMaster.h"
#include "game/field/board/FieldSlotArrange.h"

using namespace Game;

namespace {

class FieldSlotTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        DataMaster::tutorialSkip().SetValue(true);
        BuildBoard();
        Frame();
    }
};

TEST_F(FieldSlotTest, AUnitTakesTheSlotsSideAndDrawsAtTheDepthOfItsHeight) {
    Character* unit = Put(12, CharacterType::Melee, 0);
    CharacterRenderer* renderer = unit->render();
    ASSERT_NE(renderer, nullptr);
    // Slot 12 is in row 2, so y is -3.4, and the figure and the health bar must both take that as
    // their local z.
    const float y = Slot(12)->transform()->position().y;
    EXPECT_FLOAT_EQ(renderer->root()->localPosition().z, y);
    EXPECT_FLOAT_EQ(unit->transform()->Find("HealthBar")->localPosition().z, y);
    EXPECT_FLOAT_EQ(unit->transform()->Find("HealthBar")->localPosition().y, 1.f) << "only the depth changes";
    EXPECT_TRUE(unit->isPlayer());

    // The same copy moved to an enemy slot changes side and depth.
    FieldSlot* enemy = board->slotEnemy()[4].get();
    // Enemy slot 4 is in the top row at y = 12.5, well away from the first depth, so a value left
    // over from slot 12 would be noticed.
    enemy->SetCharacter(unit);
    EXPECT_FALSE(unit->isPlayer());
    EXPECT_FLOAT_EQ(renderer->root()->localPosition().z, enemy->transform()->position().y);
    EXPECT_EQ(unit->transform()->parent(), enemy->transform());
}

TEST_F(FieldSlotTest, SettingNoUnitAndUnsettingLeaveTheUnitObjectAlone) {
    Character* unit = Put(5, CharacterType::Ranged, 1);
    // Null is ignored and the slot keeps its unit; emptying a slot takes UnsetCharacter.
    Slot(5)->SetCharacter(nullptr);
    EXPECT_EQ(Slot(5)->character(), unit);
    Slot(5)->UnsetCharacter();
    EXPECT_EQ(Slot(5)->character(), nullptr);
    // The unit stays active and remains a child of the slot, so whoever unsets it must also move
    // it or return it to the pool.
    EXPECT_TRUE(unit->gameObject()->activeSelf());
    EXPECT_EQ(unit->transform()->parent(), Slot(5)->transform());
}

TEST_F(FieldSlotTest, TheMergeHintShowsOnceAndGoesBackToItsPool) {
    Slot(6)->SetMergeHintEnabled(true);
    Engine::GameObject* hint = Engine::GameObject::Find(kHintEffect);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->transform()->position(), Slot(6)->transform()->position());
    Slot(6)->SetMergeHintEnabled(true);
    // One disable has to undo both enables, because a slot holds at most one hint.
    Slot(6)->SetMergeHintEnabled(false);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_EQ(Engine::GameObject::Find(kHintEffect), nullptr) << "a second enable showed a second hint";
    // Back in the pool, it serves the next slot.
    Slot(7)->SetMergeHintEnabled(true);
    EXPECT_EQ(Engine::GameObject::Find(kHintEffect), hint);
    EXPECT_EQ(hint->transform()->position(), Slot(7)->transform()->position());
    // A slot that goes away takes its hint down.
    Engine::GameObject::DestroyImmediate(Slot(7)->gameObject());
    // The hint is still read after its slot is destroyed, so it must be switched off and not
    // destroyed along with the slot.
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(FieldSlotTest, ArrangeLaysTwentyFiveChildrenOutFromTheTopLeft) {
    auto* grid = Engine::GameObject::Create("Grid");
    // The children exist before Arrange is called and share one name, so the checks below reach
    // them by index.
    for (int i = 0; i < 25; ++i) Engine::GameObject::Create("Cell", grid->transform());
    grid->AddComponent<FieldSlotArrange>(8.f, 6.f, 1.f)->Arrange();
    // A width of 8 and a height of 6 over five columns and rows give steps of 2 and 1.5 around the
    // centre. Child 8 is column 3, row 1: x = -4 + 3 * 2 = 2 and y = 3 - 1.5 = 1.5.
    struct Case {
        int child;
        float x, y;
    } cases[] = {{0, -4.f, 3.f},   {4, 4.f, 3.f},   {12, 0.f, 0.f},
                 {20, -4.f, -3.f}, {24, 4.f, -3.f}, {8, 2.f, 1.5f}};
    for (const Case& c : cases) {
        const Engine::Vector3 p = grid->transform()->GetChild(c.child)->localPosition();
        EXPECT_FLOAT_EQ(p.x, c.x) << c.child;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.child;
    }
}

}  // namespace
