/*
 * Checks the board's rules for player slots: which empty slot is offered, what a drop does, what
 * is saved, which slot is nearest to a point and what the best level is. SetUp builds a board,
 * lets one frame pass for the spawner and clears the log, so a test starts from an empty board and
 * sees only its own events. Tests then place units, call one board method and compare the slots,
 * the log or the saved data. Tests with a table reuse one board for all cases and so empty the
 * slots they use first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "framework/audio/AudioManager.h"
#include "framework/data/QDataHelper.h"
#include "game/core/data/DataField.h"
#include "game/core/data/DataMaster.h"

using namespace Game;

namespace {

class FieldManagerTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // Set before the board is built, so that it already holds when the spawner runs on the
        // first frame.
        DataMaster::tutorialSkip().SetValue(true);
        BuildBoard();
        Frame();  // the spawner restores the (empty) save
        events->lines.clear();
    }

    // Places the lowest melee unit in the given slots and leaves the others as they are, so calls
    // add up: filling fourteen slots and then {7} gives a full board.
    void Fill(const std::set<int>& slots) {
        for (int i : slots) Put(i, CharacterType::Melee, 0);
    }

    std::vector<std::string> Board() const {
        std::vector<std::string> ids;
        for (int i = 0; i < 15; ++i) ids.push_back(Describe(i));
        return ids;
    }
};

TEST_F(FieldManagerTest, EmptySlotsAreTakenFromTheTopLeftOrFromTheBottomRight) {
    struct Case {
        // Indexes of slots to fill. From the top the lowest free index is expected, from the
        // bottom the highest: with 10 to 14 taken, a search from the bottom gives 9.
        std::set<int> occupied;
        bool startFromTop;
        int expected;  // -1: none
    } cases[] = {
        {{}, true, 0},
        {{}, false, 14},
        {{0, 1, 2, 3, 4}, true, 5},
        {{14, 13, 12, 11, 10}, false, 9},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, true, 14},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false, 0},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, true, -1},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false, -1},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 15; ++i)
            if (Character* unit = Slot(i)->character()) {
                // Both steps are needed. UnsetCharacter only makes the slot forget its unit, which
                // would stay active under it; deactivating the object first puts the unit out of
                // play.
                unit->gameObject()->SetActive(false);
                Slot(i)->UnsetCharacter();
            }
        Fill(c.occupied);
        FieldSlot* slot = board->GetPlayerEmptySlot(c.startFromTop);
        EXPECT_EQ(slot, c.expected < 0 ? nullptr : Slot(c.expected))
            << c.occupied.size() << " occupied, from " << (c.startFromTop ? "top" : "bottom");
        // The board must be full in exactly the cases where no slot was found.
        EXPECT_EQ(board->IsPlayerFull(), c.expected < 0);
    }
}

// One drop from slot `from` onto slot `to`. `a` is the unit placed in the first and `b` the one in
// the second, with nullopt for an empty slot. The event list is compared as a whole, so an extra
// event or another order fails.
struct MergeCase {
    const char* name;
    std::optional<CharacterData> a, b;
    int from, to;
    std::vector<std::string> board;  // slots `from` and `to` afterwards
    std::vector<std::string> events;
};

TEST_F(FieldManagerTest, EveryDropCaseLeavesTheBoardAndAnnouncesItInOrder) {
    const CharacterData ranged2(CharacterType::Ranged, 2), melee2(CharacterType::Melee, 2);
    // Level 3, the end of the ladder: an equal pair here cannot merge, so both units remain and
    // only "Changed" is expected.
    const CharacterData rangedTop(CharacterType::Ranged, kLadder - 1);
    const MergeCase cases[] = {
        {"onto its own slot", ranged2, std::nullopt, 3, 3, {"r2", "r2"}, {"Changed"}},
        {"onto an empty slot", ranged2, std::nullopt, 3, 9, {"-", "r2"}, {"Changed"}},
        {"from an empty slot", std::nullopt, ranged2, 3, 9, {"-", "r2"}, {"Changed"}},
        {"onto another kind", melee2, ranged2, 3, 9, {"r2", "m2"}, {"Changed"}},
        {"onto an equal unit",
         ranged2,
         ranged2,
         3,
         9,
         {"-", "r3"},
         {"Merge(Ranged,3)", "Capacity(false)", "Changed"}},
        {"two top-level units", rangedTop, rangedTop, 3, 9, {"r3", "r3"}, {"Changed"}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // When a unit is dropped on its own slot, both entries are the same index; the second pass
        // then finds the slot empty and does nothing.
        for (int i : {c.from, c.to})
            if (Character* unit = Slot(i)->character()) {
                unit->gameObject()->SetActive(false);
                Slot(i)->UnsetCharacter();
            }
        if (c.a) Put(c.from, c.a->type(), c.a->level());
        // A second unit must not be put into the slot that already received the first one.
        if (c.b && c.to != c.from) Put(c.to, c.b->type(), c.b->level());
        // Cleared after the units are placed, so that the log holds only what Merge posts.
        events->lines.clear();
        const auto file = Quorix::Framework::QDataHelper::FilePath(DataField::fileName());
        // Takes away any earlier save, so that finding the file afterwards proves this drop wrote
        // it. Removing a file that does not exist is not an error.
        std::filesystem::remove(file);

        board->Merge(Slot(c.from), Slot(c.to));

        // For the drop onto its own slot both checks read slot 3, which is why that case lists
        // "r2" twice.
        EXPECT_EQ(Describe(c.from), c.board[0]);
        EXPECT_EQ(Describe(c.to), c.board[1]);
        EXPECT_EQ(events->lines, c.events);
        // Each unit stands on the centre of the slot that holds it, as its child.
        for (int i : {c.from, c.to})
            if (Character* unit = Slot(i)->character()) {
                EXPECT_EQ(unit->transform()->parent(), Slot(i)->transform());
                EXPECT_EQ(unit->transform()->position(), Slot(i)->transform()->position());
            }
        // Every drop is written to the block file at once.
        EXPECT_TRUE(std::filesystem::exists(file));
        std::filesystem::remove(file);
        // The saved entry must agree with the board: a value for an occupied target slot, nothing
        // for an empty one.
        EXPECT_EQ(DataField::data()[std::size_t(c.to)].has_value(), c.board[1] != "-");
    }
}

TEST_F(FieldManagerTest, AMergeReturnsBothUnitsToThePoolAndShowsTheEffectOverTheTarget) {
    Character* dragged = Put(3, CharacterType::Ranged, 2);
    Character* target = Put(9, CharacterType::Ranged, 2);
    board->Merge(Slot(3), Slot(9));

    EXPECT_FALSE(dragged->gameObject()->activeSelf());
    EXPECT_FALSE(target->gameObject()->activeSelf());
    // Found by the template's name. Find passes over inactive objects, so a result means that the
    // effect is showing.
    Engine::GameObject* effect = Engine::GameObject::Find(kMergeEffect);
    ASSERT_NE(effect, nullptr);
    // Slot 9 is at (3.4, -1.7), so with the offset of 0.25 the effect stands at y = -1.45.
    EXPECT_EQ(effect->transform()->position(), Slot(9)->transform()->position() + kMergeOffset);
    const Quorix::Framework::AudioManager* audio = Quorix::Framework::AudioManager::instance();
    // Players that are not idle are the busy ones, and exactly one is expected.
    EXPECT_EQ(audio->playerCount() - audio->idleCount(), 1) << "the merge sound plays";
    // Back in their pool: the last one returned comes out first.
    EXPECT_EQ(Put(0, CharacterType::Ranged, 2), target);
}

TEST_F(FieldManagerTest, TheSaveListsEverySlotInOrderAndCountsTheUnits) {
    Put(0, CharacterType::Melee, 1);
    Put(7, CharacterType::Ranged, 3);
    Put(14, CharacterType::Ranged, 0);
    // Called directly because the units were placed with Put and no drop has taken place to write
    // the board.
    board->Save();
    EXPECT_EQ(DataField::count().value(), 3);

    Restart();
    const DataField::Slots& saved = DataField::data();
    // Stops the test on a wrong size, since the loop below indexes all fifteen entries.
    ASSERT_EQ(saved.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        if (i == 0)
            EXPECT_EQ(saved[0], CharacterData(CharacterType::Melee, 1));
        else if (i == 7)
            EXPECT_EQ(saved[7], CharacterData(CharacterType::Ranged, 3));
        else if (i == 14)
            EXPECT_EQ(saved[14], CharacterData(CharacterType::Ranged, 0));
        else
            EXPECT_FALSE(saved[std::size_t(i)].has_value());
    }
    EXPECT_EQ(DataField::count().value(), 0) << "the count is set anew by every save, not kept";
}

TEST_F(FieldManagerTest, TheNearestSlotIsAlwaysAPlayerSlotAndTheEarlierWinsATie) {
    // Slot 7 is at (0, -1.7). A point 0.8 to its right is still nearer to it than to slot 8, as
    // half the spacing is 0.85. The midpoint of slots 0 and 1 is a tie and goes to 0. The point
    // (-40, 30) is closer to the enemy rows and still gives player slot 0, and a depth of 25 does
    // not change the choice of slot 2.
    struct Case {
        Engine::Vector3 point;
        int expected;
    } cases[] = {
        {PlayerSlotPosition(7), 7},
        {PlayerSlotPosition(7) + Engine::Vector3{0.8f, -0.3f, 0.f}, 7},
        {(PlayerSlotPosition(0) + PlayerSlotPosition(1)) * 0.5f, 0},
        {{-40.f, 30.f, 0.f}, 0},
        {{40.f, -30.f, 0.f}, 14},
        {{0.f, 0.f, 25.f}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board->GetPlayerNearestSlot(c.point), Slot(c.expected)) << c.expected;
}

TEST_F(FieldManagerTest, TheBestLevelCountsOnlyTheKindAskedFor) {
    // An empty board gives 0, the same answer as a board with only level 0 units, so 0 does not
    // tell whether units are present.
    EXPECT_EQ(board->GetLevelMaxPlayer(), 0);
    Put(4, CharacterType::Melee, 1);
    Put(5, CharacterType::Ranged, 3);
    // Spawned through the enemy slot itself, since Put reaches player slots only.
    board->slotEnemy()[0]->SpawnCharacter(*CharacterManager::Get(CharacterType::Melee, 2));
    EXPECT_EQ(board->GetLevelMaxPlayer(), 3);
    EXPECT_EQ(board->GetLevelMaxPlayer(CharacterType::Melee), 1);
    EXPECT_EQ(board->GetLevelMaxEnemy(), 2);
    EXPECT_EQ(board->GetLevelMaxEnemy(CharacterType::Ranged), 0);
}

TEST_F(FieldManagerTest, TheRandomSlotIsAnEmptyOneOrNoneOnAFullBoard) {
    // Leaves slot 7 as the only free one, so the random choice has a single possible result and
    // the test cannot vary.
    Fill({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14});
    EXPECT_EQ(board->GetPlayerRandomSlot(), Slot(7));
    Fill({7});
    EXPECT_EQ(board->GetPlayerRandomSlot(), nullptr);
}

}  // namespace
