/*
 * Exercises the small operations around saved game data: looking up boosters and currencies, tick
 * conversion, the daily shop refill, mission progress and the level tables. Tests write a block
 * file or set fields through the static accessors, call one operation and read the same accessors
 * back. Time is passed in as an argument where the shop needs it, so no test depends on the real
 * clock. The level table tests add a temporary assets folder and a restart to tell saved tables
 * from shipped ones.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "GameFixture.h"
#include "engine/resources/Resources.h"
#include "framework/core/ArgumentError.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataConfigLevel.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataMission.h"
#include "game/core/data/DataShop.h"

using namespace Game;
using namespace std::chrono;
using Quorix::Framework::ArgumentOutOfRangeError;
using Quorix::Framework::QValue;

namespace {

class DataOperationsTest : public GameTest {};

TEST_F(DataOperationsTest, BoosterGetGivesEachKindItsOwnCount) {
    const std::pair<BoosterType, QValue<int>*> cases[] = {
        {BoosterType::AttackSpeed, &DataBooster::attackSpeed()},
        {BoosterType::Healing, &DataBooster::healing()},
        {BoosterType::Rocket, &DataBooster::rocket()},
        {BoosterType::Ice, &DataBooster::ice()},
        {BoosterType::KnockBack, &DataBooster::knockBack()}};
    // Addresses are compared, not counts, so two kinds sharing one field or a returned copy would
    // fail even when the numbers match.
    for (const auto& [type, field] : cases)
        EXPECT_EQ(&DataBooster::Get(type), field) << static_cast<int>(type);
}

TEST_F(DataOperationsTest, BoosterGetRefusesAValueThatNamesNoBooster) {
    for (const int raw : {5, -1}) {
        try {
            DataBooster::Get(static_cast<BoosterType>(raw));
            ADD_FAILURE() << "no failure for " << raw;
        } catch (const ArgumentOutOfRangeError& e) {
            EXPECT_STREQ(e.what(), "Specified argument was out of the range of valid values.");
            EXPECT_EQ(e.paramName(), "type");
        }
    }
    // The error also has to be catchable as the standard type, for callers that don't know the
    // framework's own class.
    EXPECT_THROW(DataBooster::Get(static_cast<BoosterType>(5)), std::out_of_range);
}

TEST_F(DataOperationsTest, AnOlderBoosterFileKeepsWhatItHasAndTakesTheFreeCountsForTheRest) {
    WriteBlockFile(DataBooster::fileName(), {{"_rocket", 0}, {"_ice", 4}});
    // A saved 0 is a real value: used-up rockets must not be topped up just because other fields
    // are absent from the file.
    EXPECT_EQ(DataBooster::rocket().value(), 0);
    EXPECT_EQ(DataBooster::ice().value(), 4);
    EXPECT_EQ(DataBooster::attackSpeed().value(), 1);
    EXPECT_EQ(DataBooster::healing().value(), 10);
    EXPECT_EQ(DataBooster::knockBack().value(), 10);
}

TEST_F(DataOperationsTest, CurrencyGetKnowsCoinsAndGemsOnly) {
    EXPECT_EQ(DataCurrency::Get(CurrencyType::Coin), &DataCurrency::coin());
    EXPECT_EQ(DataCurrency::Get(CurrencyType::Gem), &DataCurrency::gem());
    EXPECT_EQ(DataCurrency::Get(static_cast<CurrencyType>(2)), nullptr);
}

TEST_F(DataOperationsTest, TicksCountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(UtcTime::FromTicks(0), DateTime(sys_days(year(1) / January / 1)));
    // A tick is 100 nanoseconds, so a day has 864,000,000,000. The 719,162 days from year 1 to
    // 1970 multiply to the value here, and the 90 minutes in the next check add 54,000,000,000.
    EXPECT_EQ(UtcTime::ToTicks(DateTime(sys_days(1970y / January / 1))), 621355968000000000);
    EXPECT_EQ(UtcTime::ToTicks(DateTime(sys_days(2024y / January / 1) + 90min)), 638396694000000000);
    EXPECT_EQ(UtcTime::Date(DateTime(sys_days(2024y / March / 5) + 23h + 59min)),
              DateTime(sys_days(2024y / March / 5)));
}

TEST_F(DataOperationsTest, TheFreeShopRewardsRefillOnALaterUtcDayOnly) {
    const DateTime lastReset = DateTime(sys_days(2024y / May / 10) + 8h);
    struct Case {
        const char* name;
        DateTime now;
        bool refills;
    };
    // The calendar day decides, not elapsed time: from 08:00 on 10 May, 23:59 that day gives
    // nothing, while midnight, 16 hours after the reset, refills. An earlier date must not refill,
    // or setting the clock back and forth would pay out.
    const Case cases[] = {
        {"later the same day", DateTime(sys_days(2024y / May / 10) + 23h + 59min), false},
        {"next midnight", DateTime(sys_days(2024y / May / 11)), true},
        {"days later", DateTime(sys_days(2024y / May / 14) + 3h), true},
        {"clock set back", DateTime(sys_days(2024y / May / 9) + 12h), false},
    };
    for (const Case& c : cases) {
        // Starting from 1 keeps the two outcomes apart, as a refill gives 5.
        DataShop::currencyFreeRewardRemain().SetValue(1);
        DataShop::lastTimeReset().SetValue(UtcTime::ToTicks(lastReset));
        DataShop::CheckResetDaily(c.now);
        EXPECT_EQ(DataShop::currencyFreeRewardRemain().value(), c.refills ? 5 : 1) << c.name;
        // A refill stamps the time passed in; otherwise the old stamp has to survive, since it is
        // the base for the next comparison.
        EXPECT_EQ(DataShop::lastTimeReset().value(), UtcTime::ToTicks(c.refills ? c.now : lastReset))
            << c.name;
    }
}

TEST_F(DataOperationsTest, MissionProgressIsMadeOnFirstUseAndClearedTogether) {
    MissionData& kills = DataMission::Get(MissionID::Kill_50_Enemies);
    EXPECT_EQ(kills, MissionData{});
    kills.AddConditionCount(30);
    kills.AddConditionCount(25);
    // 30 and 25 add up to 55, read through a second Get, so Get hands out the stored entry and not
    // a fresh one.
    EXPECT_EQ(DataMission::Get(MissionID::Kill_50_Enemies).conditionCount(), 55);

    DataMission::claimableCount().SetValue(2);
    kills.Claim();
    EXPECT_TRUE(DataMission::Get(MissionID::Kill_50_Enemies).isClaimed());
    EXPECT_EQ(DataMission::claimableCount().value(), 1);

    DataMission::ClearData();
    // The reference taken above must not be used from here on, as its entry has left the
    // collection.
    EXPECT_TRUE(DataMission::datas().empty());
    EXPECT_EQ(DataMission::claimableCount().value(), 0);
}

class DataConfigLevelTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Shipped assets with a level table and no wave table.
        WriteText(dataDir() / "assets" / "LevelConfig" / "CsvLevelConfig.csv", "Level,Enemy\n1,orc\n");
        Engine::Resources::SetAssetsRoot(dataDir() / "assets");
    }
};

TEST_F(DataConfigLevelTest, AFirstStartTakesTheShippedTablesAndLeavesAMissingOneAbsent) {
    EXPECT_EQ(DataConfigLevel::data(), "Level,Enemy\n1,orc\n");
    EXPECT_EQ(DataConfigLevel::waveData(), "");
    ASSERT_TRUE(DataConfigLevel::Save());
    // Written after the save on purpose: if the save had recorded the wave table as empty, the
    // restart would read that instead of this file.
    WriteText(dataDir() / "assets" / "LevelConfig" / "WaveConfig.csv", "Wave\n1\n");
    Restart();
    // The absent table was not saved, so the next start looks for it again.
    EXPECT_EQ(DataConfigLevel::waveData(), "Wave\n1\n");
}

TEST_F(DataConfigLevelTest, ADownloadedTableWinsOverTheShippedOne) {
    WriteBlockFile(DataConfigLevel::fileName(), {{"_data", "Level,Enemy\n1,boss\n"}, {"_configVersion", 4}});
    EXPECT_EQ(DataConfigLevel::data(), "Level,Enemy\n1,boss\n");
    EXPECT_EQ(DataConfigLevel::configVersion().value(), 4);
    // The file holds no wave version, so the field keeps its default of -1.
    EXPECT_EQ(DataConfigLevel::configWaveVersion().value(), -1);
}

}  // namespace
