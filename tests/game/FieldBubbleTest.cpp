/*
 * Covers the bubble that floats over a free board slot and offers a ranged unit for a rewarded ad:
 * when it appears, what it offers, when it moves or goes away, and how the ad's answer is handled.
 * Tests lay out units and saved progress first, then call StartBubble, since the bubble starts
 * from that state. Later changes arrive as drags, bus events or the interface flag, and ad answers
 * come from TestRewardedAds, at once or held back. Two parameterized suites hold the tables for
 * appearance and offered level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FieldBubbleFixture.h"
#include "FieldUnit.h"
#include "HomeFixture.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataMaster.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/field/EventFieldSpawn.h"

using namespace Game;
using Engine::Vector3;
using Quorix::Framework::StaticBus;

namespace {

class FieldBubbleTest : public BubbleTest {
protected:
    void PutAll(const std::vector<FieldUnit>& units) {
        for (const FieldUnit& u : units) Put(u.slot, u.type, u.level);
    }
    // Every player slot but the given ones holds a unit.
    void FillAllBut(std::initializer_list<int> free) {
        // Slots that already hold a unit are skipped, so a test may place its own units first; an
        // empty list fills the whole board.
        for (int i = 0; i < 15; ++i)
            if (!Slot(i)->character() && std::find(free.begin(), free.end(), i) == free.end())
                Put(i, CharacterType::Melee, 0);
    }
    Vector3 ItemPosition() const { return bubble->item()->transform()->position(); }
};

struct Appearance {
    const char* name;
    // One-based, as StartBubble takes it; the saved index is one lower, so level 3 is stored as 2.
    int levelNumber;
    bool boardFull;
    bool uiHidden;
    bool shown;
};

// GoogleTest finds this overload by argument type and prints the row's name instead of the
// struct's raw bytes.
void PrintTo(const Appearance& c, std::ostream* os) {
    *os << c.name;
}

class FieldBubbleAppearanceTest : public FieldBubbleTest, public ::testing::WithParamInterface<Appearance> {};

TEST_P(FieldBubbleAppearanceTest, ABubbleFloatsOverAFreeSlotFromTheThirdLevelOn) {
    const Appearance& c = GetParam();
    Put(7, CharacterType::Ranged, 1);
    if (c.boardFull) FillAllBut({});
    // Set before the bubble starts, because this case is about a bubble that never appears, not
    // one that is removed.
    DataMaster::uiHidden().SetValue(c.uiHidden);
    StartBubble(c.levelNumber);
    ASSERT_EQ(bubble->item() != nullptr, c.shown);
    if (!c.shown) {
        EXPECT_EQ(bubble->slot(), nullptr);
        return;
    }
    ASSERT_NE(bubble->slot(), nullptr);
    EXPECT_EQ(bubble->slot()->character(), nullptr) << "over a free slot";
    EXPECT_EQ(ItemPosition(), bubble->slot()->transform()->position());
}

// Levels 2 and 3 sit on either side of the limit. The full board and hidden interface rows use
// level 3, where a bubble would otherwise show, so nothing but their flag can explain its absence.
INSTANTIATE_TEST_SUITE_P(Levels, FieldBubbleAppearanceTest,
                         ::testing::Values(Appearance{"LevelOne", 1, false, false, false},
                                           Appearance{"LevelTwo", 2, false, false, false},
                                           Appearance{"LevelThree", 3, false, false, true},
                                           Appearance{"LevelNine", 9, false, false, true},
                                           Appearance{"FullBoard", 3, true, false, false},
                                           Appearance{"InterfaceHidden", 3, false, true, false}),
                         [](const ::testing::TestParamInfo<Appearance>& info) {
                             // The name becomes part of the test's name, so rows need unique names
                             // made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

struct Offer {
    const char* name;
    std::vector<FieldUnit> board;
    int loseStreak;
    int level;
};

void PrintTo(const Offer& c, std::ostream* os) {
    *os << c.name;
}

class FieldBubbleOfferTest : public FieldBubbleTest, public ::testing::WithParamInterface<Offer> {};

// The test ladders have four rungs (0..3), so the best ranged unit here is level 3.
TEST_P(FieldBubbleOfferTest, TheOfferIsOneBelowTheBestRangedUnitOrEqualToItAfterALoss) {
    const Offer& c = GetParam();
    PutAll(c.board);
    StartBubble(3, c.loseStreak);
    ASSERT_NE(bubble->item(), nullptr);
    EXPECT_EQ(bubble->item()->characterData(), CharacterData(CharacterType::Ranged, c.level));
    // The picture grows with the level: a quarter of the range per rung of the four.
    const float scale = kScaleRange.x + (kScaleRange.y - kScaleRange.x) * float(c.level) / 4.f;
    // Level 2 gives 0.6 + 0.4 * 2 / 4 = 0.8 and level 3 gives 0.9; the top of the range, 1.0,
    // isn't reached with four rungs.
    EXPECT_FLOAT_EQ(bubble->item()->root()->localScale().x, scale);
    EXPECT_FLOAT_EQ(bubble->item()->root()->localScale().y, scale);
}

const std::vector<FieldUnit> kBestRangedThree{
    {0, CharacterType::Ranged, 3}, {1, CharacterType::Ranged, 1}, {2, CharacterType::Melee, 3}};

// Without a loss the offer is the best ranged level less one, so 3 gives 2; after a loss it is 3,
// and a second loss adds nothing. Level 1 is the floor: a best of 1 would give 0 and is raised,
// and a board without ranged units offers 1 with or without a loss. The melee rows hold a higher
// melee unit that would change the result if it counted.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldBubbleOfferTest,
    ::testing::Values(
        Offer{"BestThreeNoLoss", kBestRangedThree, 0, 2}, Offer{"BestThreeOneLoss", kBestRangedThree, 1, 3},
        Offer{"BestThreeTwoLosses", kBestRangedThree, 2, 3},
        Offer{"MeleeIsIgnored", {{0, CharacterType::Melee, 3}, {1, CharacterType::Ranged, 2}}, 0, 1},
        Offer{"AtLeastTheMinimum", {{0, CharacterType::Ranged, 1}}, 0, 1},
        Offer{"NoRangedUnit", {{0, CharacterType::Melee, 2}}, 0, 1},
        Offer{"NoRangedUnitAfterALoss", {}, 1, 1},
        Offer{"BestTwoOneLoss", {{5, CharacterType::Ranged, 2}}, 1, 2}),
    [](const ::testing::TestParamInfo<Offer>& info) { return std::string(info.param.name); });

TEST_F(FieldBubbleTest, ThePictureIsTheOfferedUnitsDrawingAlone) {
    Put(0, CharacterType::Ranged, 3);
    StartBubble(3);
    Engine::Transform* root = bubble->item()->root();
    ASSERT_EQ(root->childCount(), 1) << "the rest of the unit copy is dropped";
    const Engine::Transform* picture = root->GetChild(0);
    EXPECT_EQ(picture->localPosition(), FieldBubbleItem::s_picturePosition);
    EXPECT_FLOAT_EQ(picture->localScale().x, FieldBubbleItem::s_pictureScale);
    EXPECT_EQ(bubble->item()->GetComponentInChildren<Character>(true), nullptr)
        << "no battle unit in the bubble";
    // Describe gives the kind's letter and the level, so taking the picture must not have moved or
    // altered the unit in slot 0.
    EXPECT_EQ(Describe(0), "r3") << "the board's unit stays where it is";
}

TEST_F(FieldBubbleTest, AUnitDroppedOnTheBubblesSlotSendsTheBubbleToAnotherFreeSlot) {
    Put(0, CharacterType::Melee, 0);
    Put(1, CharacterType::Melee, 1);
    StartBubble(3);
    ASSERT_NE(bubble->item(), nullptr);
    const int first = BubbleSlot();

    // A drop elsewhere leaves the bubble where it is.
    const int elsewhere = first == 2 ? 3 : 2;
    // Slots 0 and 1 are taken, so the bubble can't be there, and the target is 2 unless the bubble
    // floats over it. This uses up the unit from slot 1; the one in slot 0 is kept for the drop
    // that matters.
    DragAndDrop(PlayerSlotPosition(1), PlayerSlotPosition(elsewhere));
    EXPECT_EQ(BubbleSlot(), first);

    DragAndDrop(PlayerSlotPosition(0), PlayerSlotPosition(first));
    EXPECT_EQ(Describe(first), "m0");
    // Has to stop the test here, since BubbleSlot returns -1 without a bubble and that would be
    // used as a slot index below.
    ASSERT_NE(bubble->item(), nullptr);
    const int moved = BubbleSlot();
    EXPECT_NE(moved, first);
    EXPECT_EQ(Slot(moved)->character(), nullptr);
    EXPECT_EQ(ItemPosition(), Slot(moved)->transform()->position());
}

TEST_F(FieldBubbleTest, FillingTheLastFreeSlotRemovesTheBubble) {
    StartBubble(3);
    const int last = BubbleSlot();
    ASSERT_GE(last, 0);
    // Taken while the bubble is alive, because item() is null after removal. The Ref turns false
    // once the object is destroyed, which a raw pointer couldn't show.
    const Engine::Ref<Engine::GameObject> object = bubble->item()->gameObject();
    FillAllBut({last});
    // The last unit comes through the spawn event with an explicit slot, so the board fills in the
    // way the bubble has to react to.
    StaticBus<EventFieldSpawn>::Post(EventFieldSpawn(CharacterData(CharacterType::Melee, 0), last));
    EXPECT_EQ(bubble->item(), nullptr);
    EXPECT_EQ(bubble->slot(), nullptr);
    // The bubble lets go of its item at once, but the object itself is destroyed with the frame.
    Frame();
    EXPECT_FALSE(object) << "the bubble object is destroyed";
}

TEST_F(FieldBubbleTest, TheBattleStartAndHidingTheInterfaceRemoveTheBubbleForTheScene) {
    const std::pair<const char*, void (*)()> removals[] = {
        {"battle start", [] { StaticBus<EventBattleInit>::Post(EventBattleInit{}); }},
        {"interface hidden", [] { DataMaster::uiHidden().SetValue(true); }},
    };
    StartBubble(3);
    for (const auto& [name, remove] : removals) {
        SCOPED_TRACE(name);
        DataMaster::uiHidden().SetValue(false);
        // Asks for a bubble by hand, since the previous removal is final for the scene and the
        // second round would have none to remove.
        bubble->Spawn();
        ASSERT_NE(bubble->item(), nullptr);
        const Engine::Ref<Engine::GameObject> object = bubble->item()->gameObject();
        remove();
        EXPECT_EQ(bubble->item(), nullptr);
        Frame();
        EXPECT_FALSE(object);
    }
    // The last removal left the interface hidden; showing it again is the change under test.
    DataMaster::uiHidden().SetValue(false);
    Settle();
    EXPECT_EQ(bubble->item(), nullptr) << "showing the interface again brings no bubble back";
}

TEST_F(FieldBubbleTest, AWatchedAdPutsTheOfferedUnitOnTheBoardAndTakesTheBubbleAway) {
    auto* spawns = Engine::GameObject::Create("SpawnLog")->AddComponent<GameTests::HomeEventLog>();
    Put(0, CharacterType::Ranged, 2);
    StartBubble(3);
    const Engine::Ref<Engine::GameObject> object = bubble->item()->gameObject();
    TestRewardedAds::answer = true;
    bubble->item()->Select();
    EXPECT_EQ(TestRewardedAds::placements, std::vector<int>{FieldBubbleItem::s_adsPlacement});
    EXPECT_EQ(spawns->lines, std::vector<std::string>{"Spawn(Ranged,1,-1)"})
        << "the first free slot for its kind";
    // The event's slot of -1 leaves the choice to the board, which puts this ranged unit in slot
    // 14 although lower slots are free. The best unit is level 2, hence an offer of level 1.
    EXPECT_EQ(Describe(14), "r1");
    EXPECT_EQ(bubble->item(), nullptr);
    Frame();
    EXPECT_FALSE(object);
}

TEST_F(FieldBubbleTest, ASkippedAdChangesNothingAndTheBubbleCanBeTappedAgain) {
    auto* spawns = Engine::GameObject::Create("SpawnLog")->AddComponent<GameTests::HomeEventLog>();
    StartBubble(3);
    FieldBubbleItem* item = bubble->item();
    const int slot = BubbleSlot();
    item->Select();
    // The first request has already been refused by now, so this tap must ask again; a request
    // left marked as open would leave one placement in the list.
    item->Select();
    Settle();
    EXPECT_EQ(TestRewardedAds::placements,
              (std::vector<int>{FieldBubbleItem::s_adsPlacement, FieldBubbleItem::s_adsPlacement}));
    EXPECT_TRUE(spawns->lines.empty());
    EXPECT_TRUE(events->lines.empty()) << "the board is untouched";
    EXPECT_EQ(bubble->item(), item);
    EXPECT_EQ(BubbleSlot(), slot);
}

TEST_F(FieldBubbleTest, WhileTheAdIsUpFurtherTapsAskForNothingAndALateRewardAfterRemovalPaysNothing) {
    auto* spawns = Engine::GameObject::Create("SpawnLog")->AddComponent<GameTests::HomeEventLog>();
    TestRewardedAds::holdAnswer = true;
    StartBubble(3);
    bubble->item()->Select();
    // The answer is still held back, so this tap must not start a second ad, and one placement is
    // expected.
    bubble->item()->Select();
    EXPECT_EQ(TestRewardedAds::placements, std::vector<int>{FieldBubbleItem::s_adsPlacement});

    // The battle starts while the ad plays: the bubble is gone when the reward arrives.
    StaticBus<EventBattleInit>::Post(EventBattleInit{});
    // Lets the bubble object be destroyed before the answer comes, so the callback runs with its
    // bubble gone and has to cope with that.
    Frame();
    TestRewardedAds::Finish(true);
    // "Init" is the battle event posted above; a paid reward would add a "Spawn" line after it.
    EXPECT_EQ(spawns->lines, std::vector<std::string>{"Init"}) << "no unit is spawned";
}

TEST_F(FieldBubbleTest, ALateRewardWhileTheBubbleLivesStillPays) {
    auto* spawns = Engine::GameObject::Create("SpawnLog")->AddComponent<GameTests::HomeEventLog>();
    TestRewardedAds::holdAnswer = true;
    StartBubble(3);
    bubble->item()->Select();
    // Frames pass with the request open, showing that waiting alone neither removes the bubble nor
    // voids the reward. The board is empty, so the unit paid is the level 1 minimum.
    Settle();
    TestRewardedAds::Finish(true);
    EXPECT_EQ(spawns->lines, std::vector<std::string>{"Spawn(Ranged,1,-1)"});
    EXPECT_EQ(bubble->item(), nullptr);
}

}  // namespace
