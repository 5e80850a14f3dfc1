/*
 * Plays touches on the board and checks what they pick up, where a dragged unit lands and which
 * events follow. Down, MoveTo and Up stand for one finger's gesture, with an optional finger
 * number, and DragAndDrop does a whole gesture at once. Describe gives a slot's content as text,
 * such as r0 for a ranged unit of level 0 and - for an empty slot. The bubble tests add a second
 * target for the same touches and look at the rewarded ads it requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlFixture.h"
#include "FieldBubbleFixture.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "platform/haptics/Haptics.h"

using namespace Game;
using Engine::Vector3;

namespace {

using ControlFieldTest = ControlTest;

TEST_F(ControlFieldTest, ATouchPicksAUnitUpOnlyWithinReachOfItsSlotsCentre) {
    Put(4, CharacterType::Ranged, 0);
    struct Case {
        float distance;
        // The limit lies between 1.2 and 1.3 from the slot's centre.
        bool picked;
    } cases[] = {{0.f, true}, {1.2f, true}, {1.3f, false}, {3.f, false}};
    for (const Case& c : cases) {
        // Right of the top-right slot, so that slot stays the nearest.
        const Vector3 touch = PlayerSlotPosition(4) + Vector3{c.distance, 0.f, 0.f};
        Down(touch);
        EXPECT_EQ(controlField->currentSlot(), c.picked ? Slot(4) : nullptr) << c.distance;
        EXPECT_EQ(pointer->activeSelf(), c.picked) << c.distance;
        // Whether or not the unit was picked up, it is in its slot again after the release, ready
        // for the next case.
        Up(touch);
        EXPECT_EQ(Describe(4), "r0");
    }
}

TEST_F(ControlFieldTest, DraggingCarriesTheUnitAboveTheFingerAndMarksTheLandingSlot) {
    Character* unit = Put(2, CharacterType::Ranged, 0);
    Put(12, CharacterType::Ranged, 0);
    // The counter is shared beyond this test, so only the difference from this value is compared.
    const int before = Platform::Haptics::impulseCount();
    // The finger ends off the slot's centre. That separates the carried unit, which follows the
    // finger, from the pointer, which sits on the slot.
    const Vector3 from = PlayerSlotPosition(2), to = PlayerSlotPosition(12) + Vector3{0.3f, 0.2f, 0.f};

    Down(from);
    EXPECT_FLOAT_EQ(unit->render()->root()->localPosition().z, ControlField::s_dragDepth)
        << "drawn over the board";
    MoveTo(from, to);
    const Vector3 carried = unit->transform()->position();
    EXPECT_NEAR(carried.x, to.x + kOffset.x, 1e-3f);
    EXPECT_NEAR(carried.y, to.y + kOffset.y, 1e-3f);
    EXPECT_EQ(pointer->transform()->position(), Slot(12)->transform()->position());
    EXPECT_TRUE(events->lines.empty()) << "nothing changes before the release";

    Up(to);
    EXPECT_EQ(Describe(2), "-");
    // Two ranged units of level 0 have become one of level 1.
    EXPECT_EQ(Describe(12), "r1");
    // The order counts as well: the merge is reported first, then the capacity, and the general
    // change last.
    EXPECT_EQ(events->lines, (std::vector<std::string>{"Merge(Ranged,1)", "Capacity(false)", "Changed"}));
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_EQ(controlField->currentSlot(), nullptr);
    // Once it has landed, the drag depth is gone and the unit's depth is its slot's y again.
    EXPECT_FLOAT_EQ(Slot(12)->character()->render()->root()->localPosition().z,
                    Slot(12)->transform()->position().y);
    EXPECT_EQ(Platform::Haptics::impulseCount(), before + 2) << "one pulse to pick up, one to put down";
}

TEST_F(ControlFieldTest, ReleasingWithoutMovingPutsTheUnitBackInItsSlot) {
    Character* unit = Put(7, CharacterType::Melee, 1);
    // About 0.57 from the centre, well within reach. The unit must return to the centre and not
    // stay where the finger was.
    const Vector3 touch = PlayerSlotPosition(7) + Vector3{0.4f, -0.4f, 0.f};
    Down(touch);
    Up(touch);
    EXPECT_EQ(Slot(7)->character(), unit);
    EXPECT_EQ(unit->transform()->position(), Slot(7)->transform()->position());
    EXPECT_FLOAT_EQ(unit->render()->root()->localPosition().z, Slot(7)->transform()->position().y);
    // A pick-up and release in place still posts one change, though no unit has moved.
    EXPECT_EQ(events->lines, (std::vector<std::string>{"Changed"}));
}

TEST_F(ControlFieldTest, AUnitDroppedFarOffTheBoardLandsOnTheNearestPlayerSlot) {
    Put(0, CharacterType::Melee, 0);
    DragAndDrop(PlayerSlotPosition(0), {-30.f, -40.f, 0.f});
    EXPECT_EQ(Describe(0), "-");
    // There is no limit on distance when dropping: slot 10 is the nearest to that point, so it
    // takes the unit.
    EXPECT_EQ(Describe(10), "m0");
}

TEST_F(ControlFieldTest, TopLevelUnitsDoNotMergeByDragEither) {
    // The highest level of the ladder, so two equal units have nothing to merge into and both keep
    // their slots.
    Put(0, CharacterType::Ranged, kLadder - 1);
    Put(1, CharacterType::Ranged, kLadder - 1);
    DragAndDrop(PlayerSlotPosition(0), PlayerSlotPosition(1));
    EXPECT_EQ(Describe(0), "r3");
    EXPECT_EQ(Describe(1), "r3");
    EXPECT_EQ(events->lines, (std::vector<std::string>{"Changed"}));
}

TEST_F(ControlFieldTest, ATouchOnAnEmptySlotStartsNothing) {
    Put(1, CharacterType::Melee, 0);
    DragAndDrop(PlayerSlotPosition(0), PlayerSlotPosition(1));
    EXPECT_EQ(Describe(0), "-");
    EXPECT_EQ(Describe(1), "m0");
    // Unlike a release in place, this gesture posts no change, because no drag ever began.
    EXPECT_TRUE(events->lines.empty());
    EXPECT_FALSE(pointer->activeSelf());
}

TEST_F(ControlFieldTest, ASecondFingerWhileDraggingIsIgnored) {
    Put(0, CharacterType::Melee, 0);
    Put(9, CharacterType::Ranged, 2);
    Down(PlayerSlotPosition(0));
    // The second finger presses right on another unit, which would be picked up if no drag were
    // under way.
    Down(PlayerSlotPosition(9), 1);
    EXPECT_EQ(controlField->currentSlot(), Slot(0));
    Up(PlayerSlotPosition(0));
    EXPECT_EQ(Describe(0), "m0");
    EXPECT_EQ(Describe(9), "r2");
}

TEST_F(ControlFieldTest, AfterTheBattleButtonTouchesOnTheBoardDoNothing) {
    Put(3, CharacterType::Melee, 0);
    Quorix::Framework::StaticBus<EventBattleInit>::Post(EventBattleInit{});
    // The object that receives the touches is switched off, so the drag below has no effect.
    EXPECT_FALSE(detector->gameObject()->activeSelf());
    DragAndDrop(PlayerSlotPosition(3), PlayerSlotPosition(4));
    EXPECT_EQ(Describe(3), "m0");
    EXPECT_EQ(controlField->currentSlot(), nullptr);
    EXPECT_TRUE(events->lines.empty());
}

using ControlFieldBubbleTest = BubbleTest;

TEST_F(ControlFieldBubbleTest, ATapOnTheBubbleSelectsItAndATapBesideItDoesNot) {
    StartBubble(3);
    const int slot = BubbleSlot();
    // A negative number would mean that no slot holds the bubble, and the positions below need a
    // real one.
    ASSERT_GE(slot, 0);
    // Beside the glass, still near the slot's centre: the ray misses.
    const Vector3 beside = PlayerSlotPosition(slot) + Vector3{0.f, -(kBubbleRadius + 0.1f), 0.f};
    Down(beside);
    Up(beside);
    EXPECT_TRUE(TestRewardedAds::placements.empty());

    const Vector3 edge = PlayerSlotPosition(slot) + Vector3{kBubbleRadius - 0.1f, 0.f, 0.f};
    Down(edge);
    Up(edge);
    // The selection shows as exactly one request for the bubble's ad placement.
    EXPECT_EQ(TestRewardedAds::placements, std::vector<int>{FieldBubbleItem::s_adsPlacement});
    EXPECT_EQ(Describe(slot), "-") << "nothing to pick up on a free slot";
}

TEST_F(ControlFieldBubbleTest, ATapOnTheBubbleOverAUnitAlsoPicksTheUnitUp) {
    StartBubble(3);
    const int slot = BubbleSlot();
    ASSERT_GE(slot, 0);
    // Placed without a board change, so the bubble stays over the unit.
    Put(slot, CharacterType::Ranged, 0);
    // There is no release in this test: the press alone both selects the bubble and picks up the
    // unit.
    Down(PlayerSlotPosition(slot));
    EXPECT_EQ(TestRewardedAds::placements, std::vector<int>{FieldBubbleItem::s_adsPlacement});
    EXPECT_EQ(controlField->currentSlot(), Slot(slot));
    EXPECT_TRUE(pointer->activeSelf());
}

TEST_F(ControlFieldBubbleTest, WhileAUnitIsDraggedASecondFingerOnTheBubbleStillSelectsIt) {
    Put(0, CharacterType::Melee, 0);
    StartBubble(3);
    const int slot = BubbleSlot();
    ASSERT_GE(slot, 0);
    Down(PlayerSlotPosition(0));
    // The second finger cannot start a drag of its own, but its press still reaches the bubble.
    Down(PlayerSlotPosition(slot), 1);
    EXPECT_EQ(TestRewardedAds::placements, std::vector<int>{FieldBubbleItem::s_adsPlacement});
    EXPECT_EQ(controlField->currentSlot(), Slot(0)) << "the drag goes on";
}

}  // namespace
