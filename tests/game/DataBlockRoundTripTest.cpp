/*
 * Checks for each saved data block that a first start gives the defaults, that changed values
 * survive a save and a restart, and that a file lacking today's fields loads as defaults. The
 * three tests at the end are written once and run for each type in Blocks. What differs between
 * blocks sits in the specialisations of Block, which supply the expected defaults, a way to fill
 * the block and the values expected after reloading. A new block needs both a specialisation and
 * an entry in Blocks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/resources/Resources.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataConfigLevel.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataDailyReward.h"
#include "game/core/data/DataField.h"
#include "game/core/data/DataMaster.h"
#include "game/core/data/DataMission.h"
#include "game/core/data/DataSettings.h"
#include "game/core/data/DataShop.h"
#include "game/core/data/DataTutorial.h"

using namespace Game;
using namespace std::chrono;

namespace {

// A fixed moment that differs from both time defaults used below, tick 0 and the current time, so
// a lost value cannot pass for a saved one.
constexpr DateTime kNoonOfNewYear2024 = DateTime(sys_days(2024y / January / 1) + 12h);

// Reads the expected text from the same resource that the block names, so the test need not change
// when the shipped tables do. A resource that cannot be loaded gives an empty text.
std::string ShippedText(const char* resource) {
    return Engine::Resources::LoadText(resource).value_or("");
}

// For a default taken from the running clock, which has moved on a little by the time of the
// check. The difference may go either way but must stay below one minute: 59 seconds pass, 60 do
// not.
bool IsAboutNow(std::int64_t ticks) {
    return std::llabs(ticks - UtcTime::ToTicks(UtcTime::Now())) < duration_cast<Ticks>(1min).count();
}

// Per block: the values of a first start, a set of values that differ from every default, and what
// those values read as after a restart.
template <class T>
struct Block;

// The general template is declared without a body, so a type listed in Blocks without a
// specialisation fails to compile instead of going untested.
template <>
struct Block<DataBattle> {
    static void ExpectDefaults() {
        EXPECT_EQ(DataBattle::index().value(), 0);
        EXPECT_EQ(DataBattle::loseStreak(), 0);
    }
    static void Fill() {
        DataBattle::index().SetValue(4);
        DataBattle::SetLoseStreak(2);
    }
    static void ExpectFilled() {
        EXPECT_EQ(DataBattle::index().value(), 4);
        EXPECT_EQ(DataBattle::loseStreak(), 2);
    }
};

template <>
struct Block<DataBooster> {
    // The free counts of the shipped booster tuning.
    static void ExpectDefaults() {
        EXPECT_EQ(DataBooster::attackSpeed().value(), 1);
        EXPECT_EQ(DataBooster::healing().value(), 10);
        EXPECT_EQ(DataBooster::rocket().value(), 10);
        EXPECT_EQ(DataBooster::ice().value(), 10);
        EXPECT_EQ(DataBooster::knockBack().value(), 10);
    }
    // The four counts other than zero are all different, so two fields mixed up in saving or
    // loading would show.
    static void Fill() {
        DataBooster::attackSpeed().SetValue(3);
        DataBooster::healing().SetValue(4);
        DataBooster::rocket().SetValue(5);
        DataBooster::ice().SetValue(6);
        // Zero on purpose: a used up booster must come back as 0 and not be taken for a missing
        // field, which would restore the 10 free ones.
        DataBooster::knockBack().SetValue(0);
    }
    static void ExpectFilled() {
        EXPECT_EQ(DataBooster::attackSpeed().value(), 3);
        EXPECT_EQ(DataBooster::healing().value(), 4);
        EXPECT_EQ(DataBooster::rocket().value(), 5);
        EXPECT_EQ(DataBooster::ice().value(), 6);
        EXPECT_EQ(DataBooster::knockBack().value(), 0);
    }
};

template <>
struct Block<DataCharacter> {
    static void ExpectDefaults() {
        EXPECT_EQ(DataCharacter::meleeUnlockState(), std::vector<bool>{true});
        EXPECT_EQ(DataCharacter::rangedUnlockState(), std::vector<bool>{true});
        EXPECT_EQ(DataCharacter::meleePurchaseCount(), 0);
        EXPECT_EQ(DataCharacter::rangedPurchaseCount(), 0);
    }
    static void Fill() {
        // The list starts with one entry, so unlocking index 2 makes it grow to three, and the
        // skipped index 1 must read as locked: {true, false, true}.
        DataCharacter::SetUnlockState(CharacterType::Melee, 2, true);
        DataCharacter::SetUnlockState(CharacterType::Ranged, 1, true);
        // Two purchases for one type and one for the other, so that swapped counters would be
        // noticed.
        DataCharacter::AddPurchaseCount(CharacterType::Melee);
        DataCharacter::AddPurchaseCount(CharacterType::Melee);
        DataCharacter::AddPurchaseCount(CharacterType::Ranged);
    }
    static void ExpectFilled() {
        // The outer parentheses are needed: the macro would otherwise split its arguments at the
        // commas inside the braces.
        EXPECT_EQ(DataCharacter::meleeUnlockState(), (std::vector<bool>{true, false, true}));
        EXPECT_EQ(DataCharacter::rangedUnlockState(), (std::vector<bool>{true, true}));
        EXPECT_EQ(DataCharacter::meleePurchaseCount(), 2);
        EXPECT_EQ(DataCharacter::rangedPurchaseCount(), 1);
    }
};

template <>
struct Block<DataConfigLevel> {
    static void ExpectDefaults() {
        // With nothing saved, the block answers with the shipped tables, and version -1 marks that
        // no other configuration was stored.
        EXPECT_EQ(DataConfigLevel::data(), ShippedText(DataConfigLevel::s_levelConfigResource));
        EXPECT_EQ(DataConfigLevel::waveData(), ShippedText(DataConfigLevel::s_waveConfigResource));
        EXPECT_EQ(DataConfigLevel::configVersion().value(), -1);
        EXPECT_EQ(DataConfigLevel::configWaveVersion().value(), -1);
    }
    static void Fill() {
        // Short tables with commas and line breaks, which the save file has to give back
        // unchanged.
        DataConfigLevel::SetData("Level,Enemy\n1,orc\n");
        DataConfigLevel::SetWaveData("Wave,Line\n1,orc\n");
        DataConfigLevel::configVersion().SetValue(3);
        DataConfigLevel::configWaveVersion().SetValue(7);
    }
    static void ExpectFilled() {
        EXPECT_EQ(DataConfigLevel::data(), "Level,Enemy\n1,orc\n");
        EXPECT_EQ(DataConfigLevel::waveData(), "Wave,Line\n1,orc\n");
        EXPECT_EQ(DataConfigLevel::configVersion().value(), 3);
        EXPECT_EQ(DataConfigLevel::configWaveVersion().value(), 7);
    }
};

template <>
struct Block<DataCurrency> {
    static void ExpectDefaults() {
        EXPECT_EQ(DataCurrency::coin().value(), 0.f);
        EXPECT_EQ(DataCurrency::gem().value(), 0.f);
    }
    static void Fill() {
        // This value has an exact float form, so the plain equality check after loading is fair.
        DataCurrency::coin().SetValue(1234.5f);
        DataCurrency::gem().SetValue(7.f);
    }
    static void ExpectFilled() {
        EXPECT_EQ(DataCurrency::coin().value(), 1234.5f);
        EXPECT_EQ(DataCurrency::gem().value(), 7.f);
    }
};

template <>
struct Block<DataDailyReward> {
    static void ExpectDefaults() {
        EXPECT_EQ(DataDailyReward::index().value(), 0);
        // Tick 0 stands for a reward that has not been claimed; the daily reward treats it as
        // ready.
        EXPECT_EQ(UtcTime::ToTicks(DataDailyReward::time()), 0);
    }
    static void Fill() {
        // The index must lie between 0 and 7, since a load mends values outside that range, and it
        // must differ from the default 0.
        DataDailyReward::index().SetValue(2);
        DataDailyReward::SetTime(kNoonOfNewYear2024);
    }
    static void ExpectFilled() {
        EXPECT_EQ(DataDailyReward::index().value(), 2);
        EXPECT_EQ(DataDailyReward::time(), kNoonOfNewYear2024);
    }
};

template <>
struct Block<DataField> {
    static void ExpectDefaults() {
        EXPECT_TRUE(DataField::data().empty());
        EXPECT_EQ(DataField::count().value(), 0);
    }
    static void Fill() {
        // The empty slot between two units checks that positions are kept: if it were dropped on
        // saving, the second unit would move up. The last unit carries a 0, which must not be read
        // as an empty slot.
        DataField::SetData(
            {CharacterData(CharacterType::Ranged, 2), std::nullopt, CharacterData(CharacterType::Melee, 0)});
        DataField::count().SetValue(2);
    }
    // The count is recomputed by the next board save; a load always starts it at 0.
    static void ExpectFilled() {
        EXPECT_EQ(DataField::data(), (DataField::Slots{CharacterData(CharacterType::Ranged, 2), std::nullopt,
                                                       CharacterData(CharacterType::Melee, 0)}));
        EXPECT_EQ(DataField::count().value(), 0);
    }
};

template <>
struct Block<DataMaster> {
    static void ExpectDefaults() {
        EXPECT_FALSE(DataMaster::adRewardSkip().value());
        EXPECT_FALSE(DataMaster::adInterSkip().value());
        EXPECT_FALSE(DataMaster::uiHidden().value());
        EXPECT_EQ(DataMaster::ratingLevelIndex(), 0);
        EXPECT_FALSE(DataMaster::ratingDone());
        EXPECT_FALSE(DataMaster::tutorialSkip().value());
    }
    static void Fill() {
        // Each flag is turned to the opposite of its default, so a field left out of the file
        // shows up as false.
        DataMaster::adRewardSkip().SetValue(true);
        DataMaster::adInterSkip().SetValue(true);
        DataMaster::uiHidden().SetValue(true);
        DataMaster::SetRatingLevelIndex(6);
        DataMaster::SetRatingDone(true);
        DataMaster::tutorialSkip().SetValue(true);
    }
    static void ExpectFilled() {
        EXPECT_TRUE(DataMaster::adRewardSkip().value());
        EXPECT_TRUE(DataMaster::adInterSkip().value());
        EXPECT_TRUE(DataMaster::uiHidden().value());
        EXPECT_EQ(DataMaster::ratingLevelIndex(), 6);
        EXPECT_TRUE(DataMaster::ratingDone());
        EXPECT_TRUE(DataMaster::tutorialSkip().value());
    }
};

template <>
struct Block<DataMission> {
    static void ExpectDefaults() {
        EXPECT_TRUE(DataMission::datas().empty());
        EXPECT_EQ(UtcTime::ToTicks(DataMission::time()), 0);
        EXPECT_EQ(DataMission::claimableCount().value(), 0);
    }
    static void Fill() {
        // Get adds an entry for a mission that has none yet: the list is empty at first and holds
        // two entries after this, although the first mission is asked for twice.
        DataMission::Get(MissionID::Watch_2_Ads).AddConditionCount(2);
        DataMission::Get(MissionID::Watch_2_Ads).Notify();
        DataMission::Get(MissionID::Complete_All).AddConditionCount(1);
        DataMission::SetTime(kNoonOfNewYear2024);
        DataMission::claimableCount().SetValue(1);
    }
    static void ExpectFilled() {
        // The size is checked before the first Get, because Get would add a missing mission and so
        // hide that it was lost. ASSERT leaves this function at once, so the later checks do not
        // run on a wrong list.
        ASSERT_EQ(DataMission::datas().size(), 2u);
        const MissionData& ads = DataMission::Get(MissionID::Watch_2_Ads);
        EXPECT_EQ(ads.conditionCount(), 2);
        EXPECT_TRUE(ads.isNotified());
        // Fill sets the notified flag but not this one, so the pair shows that the two are stored
        // apart.
        EXPECT_FALSE(ads.isClaimed());
        EXPECT_EQ(DataMission::Get(MissionID::Complete_All).conditionCount(), 1);
        EXPECT_EQ(DataMission::time(), kNoonOfNewYear2024);
        EXPECT_EQ(DataMission::claimableCount().value(), 1);
    }
};

template <>
struct Block<DataSettings> {
    static void ExpectDefaults() {
        EXPECT_EQ(DataSettings::soundVolume().value(), 1.f);
        EXPECT_EQ(DataSettings::musicVolume().value(), 1.f);
        EXPECT_TRUE(DataSettings::vibration().value());
    }
    static void Fill() {
        DataSettings::soundVolume().SetValue(0.25f);
        // Zero volume and the vibration flag switched off are real choices of a player; they must
        // not be mistaken for missing fields and replaced by 1 and true.
        DataSettings::musicVolume().SetValue(0.f);
        DataSettings::vibration().SetValue(false);
    }
    static void ExpectFilled() {
        EXPECT_EQ(DataSettings::soundVolume().value(), 0.25f);
        EXPECT_EQ(DataSettings::musicVolume().value(), 0.f);
        EXPECT_FALSE(DataSettings::vibration().value());
    }
};

template <>
struct Block<DataShop> {
    static void ExpectDefaults() {
        EXPECT_FALSE(DataShop::packStarter().value());
        EXPECT_EQ(DataShop::currencyFreeRewardRemain().value(), 5);
        // The default here is the time at which the block is first set up, so it can be compared
        // with the clock only roughly, unlike the fixed times of the other blocks.
        EXPECT_TRUE(IsAboutNow(DataShop::lastTimeReset().value()));
    }
    static void Fill() {
        DataShop::packStarter().SetValue(true);
        DataShop::currencyFreeRewardRemain().SetValue(2);
        // This field holds ticks and not a DateTime, hence the conversion here and in the check.
        DataShop::lastTimeReset().SetValue(UtcTime::ToTicks(kNoonOfNewYear2024));
    }
    static void ExpectFilled() {
        EXPECT_TRUE(DataShop::packStarter().value());
        EXPECT_EQ(DataShop::currencyFreeRewardRemain().value(), 2);
        EXPECT_EQ(DataShop::lastTimeReset().value(), UtcTime::ToTicks(kNoonOfNewYear2024));
    }
};

template <>
struct Block<DataTutorial> {
    static void ExpectDefaults() {
        EXPECT_FALSE(DataTutorial::dailyMission().value());
        EXPECT_FALSE(DataTutorial::box().value());
        EXPECT_FALSE(DataTutorial::buyBooster().value());
    }
    static void Fill() {
        // All three flags start as false, so true is the value that proves they were written and
        // read.
        DataTutorial::dailyMission().SetValue(true);
        DataTutorial::box().SetValue(true);
        DataTutorial::buyBooster().SetValue(true);
    }
    static void ExpectFilled() {
        EXPECT_TRUE(DataTutorial::dailyMission().value());
        EXPECT_TRUE(DataTutorial::box().value());
        EXPECT_TRUE(DataTutorial::buyBooster().value());
    }
};

// Gives each block type its own suite on top of GameTest, which provides Restart and
// WriteBlockFile.
template <class T>
class DataBlockRoundTripTest : public GameTest {};

using Blocks =
    ::testing::Types<DataBattle, DataBooster, DataCharacter, DataConfigLevel, DataCurrency, DataDailyReward,
                     DataField, DataMaster, DataMission, DataSettings, DataShop, DataTutorial>;

// Lets the test names carry the file name of the block where googletest would otherwise show a
// bare number. The position in the type list is passed in but not needed.
class BlockNames {
public:
    template <class T>
    static std::string GetName(int) {
        return T::fileName();
    }
};

TYPED_TEST_SUITE(DataBlockRoundTripTest, Blocks, BlockNames);

// Reads the block before anything has been filled or written, so the values come from its own
// defaults.
TYPED_TEST(DataBlockRoundTripTest, AFirstStartHasTheDefaults) {
    Block<TypeParam>::ExpectDefaults();
}

TYPED_TEST(DataBlockRoundTripTest, SavedValuesComeBackAfterARestart) {
    Block<TypeParam>::Fill();
    // Stops the test when saving fails, so that a failed save is not reported as values lost in
    // loading.
    ASSERT_TRUE(TypeParam::Save());
    // The restart stands between saving and checking so that the values have to come from the
    // file. The call needs this-> because the base class depends on the type parameter, and the
    // compiler would not look the name up there otherwise.
    this->Restart();
    Block<TypeParam>::ExpectFilled();
}

// A file written before any of today's fields existed: every field takes its default, and the data it
// does hold (here a field this build no longer knows) is ignored.
TYPED_TEST(DataBlockRoundTripTest, AnOlderFileWithoutTheFieldsLoadsTheDefaults) {
    // The file has to be in place before the first access to the block, so no value is read or set
    // ahead of this line. For the shop this means that even the reset time falls back to the
    // current time, as on a first start.
    this->WriteBlockFile(TypeParam::fileName(), {{"_retiredField", 1}});
    Block<TypeParam>::ExpectDefaults();
}

}  // namespace
