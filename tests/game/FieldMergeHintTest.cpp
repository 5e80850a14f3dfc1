/*
 * Checks which player slots show a merge hint and when hints appear and vanish. The hint component
 * sits on the board's object and reacts to events: a board change makes it work out the hints
 * again, and the start of a battle removes them. Tests place units, post the event and compare the
 * component's own list with the effects found in the scene.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "FieldUnit.h"
#include "engine/core/SceneManager.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataMaster.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/field/hint/FieldMergeHint.h"

using namespace Game;
using Quorix::Framework::StaticBus;

namespace {

constexpr CharacterType M = CharacterType::Melee;
constexpr CharacterType R = CharacterType::Ranged;

class FieldMergeHintTest : public FieldTest {
protected:
    FieldMergeHint* hint = nullptr;

    // A board past the guided level, with the hint on it.
    void SetUp() override {
        FieldTest::SetUp();
        // Any level index but 0 would do. At 0, with the tutorial not skipped, no hints are shown
        // and the tests would have nothing to look at.
        DataBattle::index().SetValue(2);
        BuildBoard();
        // Added after BuildBoard has released the object, so the board and its spawners are
        // already in place.
        hint = board->gameObject()->AddComponent<FieldMergeHint>();
        Frame();
    }

    // Does not ask for hints itself; tests call Changed() afterwards to have them worked out for
    // the whole set at once.
    void PutAll(const std::vector<FieldUnit>& units) {
        for (const FieldUnit& u : units) Put(u.slot, u.type, u.level);
    }

    static void Changed() { StaticBus<EventFieldChanged>::Post(EventFieldChanged{}); }

    // Player slots under a shown hint effect, what the player actually sees, in slot order.
    std::vector<int> Shown() const {
        // Collects pool items of both units and effects, so the loop below filters by name. Hints
        // that were taken down must be missing from this list, as their active state is not
        // checked later.
        std::vector<GamePoolItem*> items;
        Engine::SceneManager::FindObjectsOfType(items);
        std::vector<int> slots;
        // Going through the slots on the outside gives ascending indexes. A slot with two effects
        // on it would be listed twice and fail the comparison.
        for (int i = 0; i < 15; ++i)
            for (const GamePoolItem* item : items)
                if (item->gameObject()->name() == kHintEffect &&
                    item->transform()->position() == Slot(i)->transform()->position())
                    slots.push_back(i);
        return slots;
    }
};

struct Board {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the list.
    const char* name;
    std::vector<FieldUnit> units;
    // Must be in ascending order, because it is compared element by element with lists in slot
    // order.
    std::vector<int> hinted;
};

// googletest finds this by the argument's type and uses it in its messages. It has to stay in the
// same namespace as Board.
void PrintTo(const Board& c, std::ostream* os) {
    *os << c.name;
}

class FieldMergeHintBoardTest : public FieldMergeHintTest, public ::testing::WithParamInterface<Board> {};

TEST_P(FieldMergeHintBoardTest, EveryUnitWithAnEqualPartnerShowsAHint) {
    PutAll(GetParam().units);
    Changed();
    // The first check covers what the component believes it shows, the second what is really in
    // the scene.
    EXPECT_EQ(hint->hints(), GetParam().hinted);
    EXPECT_EQ(Shown(), GetParam().hinted);
}

// A hint depends on equal kind and level, not on whether the pair can still merge: two level 3
// units are hinted although dropping one on the other merges nothing.
INSTANTIATE_TEST_SUITE_P(
    Boards, FieldMergeHintBoardTest,
    ::testing::Values(Board{"ThreeEqualAndOneOther", {{0, R, 1}, {5, R, 1}, {9, R, 1}, {3, M, 1}}, {0, 5, 9}},
                      Board{
                          "TwoPairsOfTwoKinds", {{1, M, 0}, {2, M, 0}, {7, R, 0}, {14, R, 0}}, {1, 2, 7, 14}},
                      Board{"AnOtherUnitBetweenPartners", {{0, R, 0}, {1, M, 0}, {2, R, 0}}, {0, 2}},
                      Board{"SameLevelOtherKind", {{0, M, 2}, {1, R, 2}}, {}},
                      Board{"SameKindOtherLevel", {{4, R, 0}, {6, R, 1}}, {}},
                      Board{"TopLevelPair", {{10, R, 3}, {11, R, 3}}, {10, 11}}, Board{"EmptyBoard", {}, {}}),
    [](const ::testing::TestParamInfo<Board>& info) { return std::string(info.param.name); });

TEST_F(FieldMergeHintTest, EveryBoardChangeRecomputesTheHints) {
    PutAll({{0, R, 0}, {1, R, 0}, {2, M, 1}});
    Changed();
    ASSERT_EQ(Shown(), (std::vector<int>{0, 1}));
    // Merging the pair leaves nothing to pair; the merge announces the change itself.
    board->Merge(Slot(0), Slot(1));
    EXPECT_EQ(Describe(1), "r1");
    EXPECT_TRUE(hint->hints().empty());
    EXPECT_TRUE(Shown().empty());

    Put(9, M, 1);
    Changed();
    EXPECT_EQ(Shown(), (std::vector<int>{2, 9}));
}

TEST_F(FieldMergeHintTest, TheGuidedFirstLevelShowsNoHints) {
    // Only level index 0 with the tutorial not skipped hides the hints; changing either value
    // brings them back.
    struct Case {
        int levelIndex;
        bool tutorialSkip;
        bool hinted;
    } cases[] = {{0, false, false}, {0, true, true}, {1, false, true}, {4, false, true}};
    PutAll({{2, R, 0}, {12, R, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelIndex) + (c.tutorialSkip ? " skipped" : " guided"));
        // Takes down what the previous case showed, so each case has to bring up its own hints.
        // The units stay in slots 2 and 12 throughout.
        hint->DisableMergeHint();
        DataBattle::index().SetValue(c.levelIndex);
        DataMaster::tutorialSkip().SetValue(c.tutorialSkip);
        Changed();
        EXPECT_EQ(Shown(), c.hinted ? (std::vector<int>{2, 12}) : (std::vector<int>{}));
    }
}

TEST_F(FieldMergeHintTest, TheBattleStartTakesEveryHintAway) {
    PutAll({{0, M, 0}, {4, M, 0}, {10, R, 2}, {11, R, 2}});
    Changed();
    // Makes sure hints were there to remove, as otherwise the empty lists below would prove
    // nothing.
    ASSERT_EQ(Shown(), (std::vector<int>{0, 4, 10, 11}));
    StaticBus<EventBattleInit>::Post(EventBattleInit{});
    EXPECT_TRUE(hint->hints().empty());
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
