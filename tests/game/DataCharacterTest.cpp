/*
 * Checks how DataCharacter stores unlocked levels and purchase counts for the melee and ranged
 * ladders. The fixture writes a save holding just a melee list of three entries before each test
 * body, so the ranged list begins at its default; a test that needs other saved values writes the
 * file again before touching the data. Comparing whole lists makes growth visible as well as
 * changed flags.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameFixture.h"
#include "game/core/data/DataCharacter.h"

using namespace Game;

namespace {

class DataCharacterTest : public GameTest {
protected:
    // A save with three melee entries, as after two merges up the melee ladder.
    void SetUp() override {
        GameTest::SetUp();
        WriteBlockFile(DataCharacter::fileName(), {{"_meleeUnlockState", {true, true, false}}});
    }
};

TEST_F(DataCharacterTest, ReadingPastTheEndGrowsTheListWithLockedEntries) {
    // Even a read changes the stored list: asking for index 7 of three entries appends five locked
    // ones, giving eight.
    EXPECT_FALSE(DataCharacter::GetUnlockState(CharacterType::Melee, 7));
    EXPECT_EQ(DataCharacter::meleeUnlockState(),
              (std::vector<bool>{true, true, false, false, false, false, false, false}));
    EXPECT_TRUE(DataCharacter::GetUnlockState(CharacterType::Melee, 1));
    EXPECT_EQ(DataCharacter::meleeUnlockState().size(), 8u);
}

TEST_F(DataCharacterTest, WritingPastTheEndGrowsTheListFirst) {
    DataCharacter::SetUnlockState(CharacterType::Ranged, 3, true);
    // Ranged starts as one unlocked entry; writing index 3 adds locked entries at 1 and 2 first.
    EXPECT_EQ(DataCharacter::rangedUnlockState(), (std::vector<bool>{true, false, false, true}));
    DataCharacter::SetUnlockState(CharacterType::Melee, 1, false);
    EXPECT_EQ(DataCharacter::meleeUnlockState(), (std::vector<bool>{true, false, false}));
}

TEST_F(DataCharacterTest, KindsWithoutALadderAndNegativeLevelsReadAsNothing) {
    // Called without a level, GetUnlockState returns a pointer to the live list, so callers must
    // expect null for a kind without one.
    EXPECT_EQ(DataCharacter::GetUnlockState(CharacterType::Boss), nullptr);
    EXPECT_EQ(DataCharacter::GetUnlockState(CharacterType::Melee), &DataCharacter::meleeUnlockState());
    EXPECT_EQ(DataCharacter::GetUnlockState(CharacterType::Ranged), &DataCharacter::rangedUnlockState());
    EXPECT_FALSE(DataCharacter::GetUnlockState(CharacterType::Boss, 0));
    EXPECT_FALSE(DataCharacter::GetUnlockState(CharacterType::Melee, -1));
    DataCharacter::SetUnlockState(CharacterType::Boss, 2, true);
    DataCharacter::SetUnlockState(CharacterType::Melee, -1, true);
    EXPECT_EQ(DataCharacter::meleeUnlockState(), (std::vector<bool>{true, true, false}));
}

TEST_F(DataCharacterTest, TheFirstLevelIsUnlockedOnEveryLoad) {
    // The save locks level 0 on both ladders; loading turns just that entry on.
    WriteBlockFile(DataCharacter::fileName(),
                   {{"_meleeUnlockState", {false, true}}, {"_rangedUnlockState", {false}}});
    EXPECT_EQ(DataCharacter::meleeUnlockState(), (std::vector<bool>{true, true}));
    EXPECT_EQ(DataCharacter::rangedUnlockState(), std::vector<bool>{true});
}

TEST_F(DataCharacterTest, PurchasesAreCountedPerLadderKind) {
    DataCharacter::AddPurchaseCount(CharacterType::Ranged);
    DataCharacter::AddPurchaseCount(CharacterType::Ranged);
    DataCharacter::AddPurchaseCount(CharacterType::Melee);
    DataCharacter::AddPurchaseCount(CharacterType::Boss);
    EXPECT_EQ(DataCharacter::GetPurchaseCount(CharacterType::Melee), 1);
    EXPECT_EQ(DataCharacter::GetPurchaseCount(CharacterType::Ranged), 2);
    EXPECT_EQ(DataCharacter::GetPurchaseCount(CharacterType::Boss), 0);
}

}  // namespace
