/*
 * Checks how MissionManager draws the day's missions, counts progress towards them and keeps both
 * across a restart. Init compares the time it is given with the one stored in DataMission: a later
 * UTC date draws a new list and clears the progress, otherwise the stored list stays. Reports then
 * add to the current missions, and one that reaches its condition raises the claimable count,
 * posts EventTutorialDailyMission and moves Complete_All on by one. Tests with their own JSON
 * missions put them in place before Init.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataMission.h"
#include "game/core/events/meta/EventTutorialDailyMission.h"
#include "game/meta/mission/MissionManager.h"

using namespace Game;
using namespace std::chrono_literals;

namespace {

// 2026-03-10 10:00 UTC, a day like any other.
constexpr DateTime kMorning =
    std::chrono::time_point_cast<Ticks>(std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + 10h);

int s_dailyMissionPosts = 0;
void CountDailyMission(const EventTutorialDailyMission&) {
    ++s_dailyMissionPosts;
}

class MissionManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        s_dailyMissionPosts = 0;
        Quorix::Framework::StaticBus<EventTutorialDailyMission>::Subscribe(&CountDailyMission);
    }
    void TearDown() override {
        Quorix::Framework::StaticBus<EventTutorialDailyMission>::Unsubscribe(&CountDailyMission);
        GameTest::TearDown();
    }

    // The mission settings of the test in place of the shipped ones.
    void PutMissions(const std::string& groups) {
        // `groups` is the JSON text of the whole group array. The file and the assets root have to
        // be in place before Init draws from them.
        WriteText(dataDir() / "assets" / "SingletonAssets" / "Game.FactoryConfig.json",
                  R"({"_missionConfigGroups": )" + groups + "}");
        Engine::Resources::SetAssetsRoot(dataDir() / "assets");
    }

    static std::set<MissionID> CurrentIds() {
        std::set<MissionID> ids;
        for (const MissionConfig* mission : MissionManager::currentMissions()) ids.insert(mission->id());
        return ids;
    }
    static const MissionConfig& Mission(MissionID id) {
        const MissionConfig* mission = MissionManager::Get(id);
        EXPECT_NE(mission, nullptr) << int(id);
        return *mission;
    }
    static int Count(MissionID id) { return Mission(id).data().conditionCount(); }
    static int Claimable() { return DataMission::claimableCount().value(); }
};

// Type and condition are plain ints so that a test can also write values the game must refuse,
// such as type 9 or condition -4.
std::string Config(int id, int type, int condition) {
    return R"({"_id": )" + std::to_string(id) + R"(, "_type": )" + std::to_string(type) +
           R"(, "_condition": )" + std::to_string(condition) + R"(, "_description": "m", "_rewardCount": 5})";
}

// Each group holds four missions, so three from each leave one and one, and 3 + 3 + 2 fills the
// eight places. Ids below 10 are of the first group and ids above 10 of the second, so the places
// can be checked whatever the seed.
TEST_F(MissionManagerTest, TheDayTakesThreeFromEachGroupThenFillsAtRandomFromTheRest) {
    PutMissions("[{\"_configs\": [" + Config(1, 0, 1) + "," + Config(2, 0, 2) + "," + Config(3, 0, 3) + "," +
                Config(4, 0, 4) + "]}, {\"_configs\": [" + Config(11, 3, 1) + "," + Config(12, 3, 2) + "," +
                Config(13, 3, 3) + "," + Config(14, 3, 4) + "]}]");
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Restart();
        Engine::Random::InitState(seed);
        // With the stored time at its zero value, kMorning falls on a later date and Init has to
        // draw.
        DataMission::SetTime(DateTime{});
        MissionManager::Init(kMorning);
        const auto& missions = MissionManager::currentMissions();
        ASSERT_EQ(missions.size(), 8u) << "seed " << seed;
        for (int i = 0; i < 3; ++i) {
            EXPECT_LT(int(missions[i]->id()), 10)
                << "seed " << seed << ": place " << i << " is of the first group";
            EXPECT_GT(int(missions[i + 3]->id()), 10)
                << "seed " << seed << ": place " << i + 3 << " the second's";
        }
        EXPECT_EQ(CurrentIds().size(), 8u) << "seed " << seed << ": no mission twice";
    }
}

// Counts add up over reports, and a mission is announced once, at the report that takes it to its
// condition. So 50, 20 and 3 kills give one post and one step of Complete_All, while 100 at once
// finish the missions for 50 and for 100 and give two.
TEST_F(MissionManagerTest, EachTypeCountsOnlyItsMissionsAndClaimableOnesAreCountedOnce) {
    struct Case {
        const char* name;
        std::vector<std::pair<MissionType, int>> reports;
        std::set<MissionID> claimable;
        int completeAll;  // the Complete_All mission's count
    } cases[] = {
        {"nothing yet", {}, {}, 0},
        {"60 kills at once", {{MissionType::Kill_Enemy, 60}}, {MissionID::Kill_50_Enemies}, 1},
        {"49 kills then one",
         {{MissionType::Kill_Enemy, 49}, {MissionType::Kill_Enemy, 1}},
         {MissionID::Kill_50_Enemies},
         1},
        {"more kills after the first 50",
         {{MissionType::Kill_Enemy, 50}, {MissionType::Kill_Enemy, 20}, {MissionType::Kill_Enemy, 3}},
         {MissionID::Kill_50_Enemies},
         1},
        {"100 kills make both kill missions",
         {{MissionType::Kill_Enemy, 100}},
         {MissionID::Kill_50_Enemies, MissionID::Kill_100_Enemies},
         2},
        {"five levels", {{MissionType::Pass_Level, 5}}, {MissionID::Play_5_Level}, 1},
        {"two ads", {{MissionType::Watch_Ads, 1}, {MissionType::Watch_Ads, 1}}, {MissionID::Watch_2_Ads}, 1},
        {"four boosters", {{MissionType::Use_Booster, 4}}, {}, 0},
        {"five boosters", {{MissionType::Use_Booster, 5}}, {MissionID::Use_5_Booster}, 1},
    };
    for (const Case& c : cases) {
        DataMission::SetTime(DateTime{});
        MissionManager::Init(kMorning);
        ASSERT_EQ(MissionManager::currentMissions().size(), 8u) << c.name << ": the shipped eight";
        // Reset after Init, so that only posts made by the reports below are compared.
        s_dailyMissionPosts = 0;
        for (const auto& [type, count] : c.reports) MissionManager::UpdateMissionCondition(type, count);
        std::set<MissionID> ready;
        for (const MissionConfig* mission : MissionManager::currentMissions())
            if (mission->isReadyToClaim()) ready.insert(mission->id());
        EXPECT_EQ(ready, c.claimable) << c.name;
        EXPECT_EQ(Claimable(), int(c.claimable.size())) << c.name;
        EXPECT_EQ(s_dailyMissionPosts, int(c.claimable.size())) << c.name;
        EXPECT_EQ(Count(MissionID::Complete_All), c.completeAll) << c.name;
    }
}

// The eight claimable missions include Complete_All. Claiming the 50 kill mission takes the count
// to 7, and five more kills must not bring it back to 8.
TEST_F(MissionManagerTest, CompletingEverythingCountsCompleteAllItselfOnceMore) {
    MissionManager::Init(kMorning);
    MissionManager::CompleteAllMissions();
    EXPECT_EQ(Claimable(), 8);
    for (const MissionConfig* mission : MissionManager::currentMissions())
        EXPECT_TRUE(mission->isReadyToClaim()) << int(mission->id());

    Mission(MissionID::Kill_50_Enemies).data().Claim();
    EXPECT_EQ(Claimable(), 7);
    EXPECT_FALSE(Mission(MissionID::Kill_50_Enemies).isReadyToClaim());
    MissionManager::UpdateMissionCondition(MissionType::Kill_Enemy, 5);
    EXPECT_EQ(Claimable(), 7) << "a claimed mission is not claimable again";
}

// Ten in the morning plus 14 hours is midnight UTC, so the cases a second either side of it fall
// on 10 and 11 March. Only a later date draws: with the clock on 9 March the list and its progress
// stay.
TEST_F(MissionManagerTest, ANewUtcDateDrawsAgainAndClearsTheProgress) {
    struct Case {
        const char* name;
        DateTime next;
        bool drawn;
    } cases[] = {
        {"later the same day", kMorning + 13h + 59min, false},
        {"a second before midnight", kMorning + 14h - 1s, false},
        {"just after midnight", kMorning + 14h + 1s, true},
        {"a week later", kMorning + 7 * 24h, true},
        {"the clock set back a day", kMorning - 24h, false},
    };
    for (const Case& c : cases) {
        DataMission::SetTime(DateTime{});
        MissionManager::Init(kMorning);
        MissionManager::UpdateMissionCondition(MissionType::Kill_Enemy, 60);
        ASSERT_EQ(Claimable(), 1) << c.name;
        MissionManager::Init(c.next);
        // The stored count is not capped at the condition, so 60 kills read as 60 for a mission
        // that needs 50.
        EXPECT_EQ(Count(MissionID::Kill_50_Enemies), c.drawn ? 0 : 60) << c.name;
        EXPECT_EQ(Claimable(), c.drawn ? 0 : 1) << c.name;
        // The stored time is that of the draw, so an Init that keeps the list leaves it at
        // kMorning.
        EXPECT_EQ(DataMission::time(), c.drawn ? c.next : kMorning) << c.name;
        EXPECT_EQ(MissionManager::currentMissions().size(), 8u) << c.name;
    }
}

// Ten missions compete for eight places, so a second draw could give another list. Three of the
// first group's five are of type 0, Pass_Level, so the three drawn from it hold at least one of
// them.
TEST_F(MissionManagerTest, TheDaysListAndProgressSurviveARestartTheSameDay) {
    PutMissions("[{\"_configs\": [" + Config(101, 0, 5) + "," + Config(102, 0, 10) + "," +
                Config(103, 0, 15) + "," + Config(201, 1, 5) + "," + Config(302, 2, 2) +
                "]}, {\"_configs\": [" + Config(401, 3, 50) + "," + Config(402, 3, 100) + "," +
                Config(10001, 4, 7) + "," + Config(5, 3, 500) + "," + Config(6, 3, 900) + "]}]");
    MissionManager::Init(kMorning);
    const std::set<MissionID> drawn = CurrentIds();
    ASSERT_EQ(drawn.size(), 8u);
    // Three levels stay below the conditions 5, 10 and 15, so nothing completes and the other
    // missions must still read 0.
    MissionManager::UpdateMissionCondition(MissionType::Pass_Level, 3);
    ASSERT_TRUE(DataMission::Save());

    Restart();
    MissionManager::Init(kMorning + 1h);
    EXPECT_EQ(CurrentIds(), drawn) << "even missions nobody counted yet stay the day's";
    for (const MissionConfig* mission : MissionManager::currentMissions())
        EXPECT_EQ(mission->data().conditionCount(), mission->type() == MissionType::Pass_Level ? 3 : 0)
            << int(mission->id());
}

// Four entries are refused with one error each: type 9, condition 0, condition -4 and the second
// use of id 1. The list is then just ids 1 and 5, not padded to eight.
TEST_F(MissionManagerTest, AMalformedConfigIsNamedAndLeftOutOfTheDraw) {
    PutMissions("[{\"_configs\": [" + Config(1, 0, 1) + "," + Config(2, 9, 2) + "," + Config(3, 0, 0) + "," +
                Config(4, 3, -4) + "," + Config(1, 3, 8) + "," + Config(5, 3, 5) + "]}]");
    Engine::LogCapture log;
    MissionManager::Init(kMorning);
    EXPECT_EQ(CurrentIds(), (std::set<MissionID>{MissionID(1), MissionID(5)}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains("SingletonAssets/Game.FactoryConfig.json: mission 2 has an unknown type 9"));
    EXPECT_TRUE(log.Contains("mission 3 needs a positive condition, not 0"));
    EXPECT_TRUE(log.Contains("mission 4 needs a positive condition, not -4"));
    EXPECT_TRUE(log.Contains("mission 1 is configured twice"));
    // The kept entry wants one passed level; the refused one has another type and a condition of
    // 8, and would not be ready.
    MissionManager::UpdateMissionCondition(MissionType::Pass_Level, 1);
    EXPECT_TRUE(Mission(MissionID(1)).isReadyToClaim()) << "the first of the twice-configured id counts";
}

TEST_F(MissionManagerTest, SavedProgressOfUnknownIdsIsDroppedOnTheNextSave) {
    MissionManager::Init(kMorning);
    const std::set<MissionID> drawn = CurrentIds();
    DataMission::Get(MissionID(999)).AddConditionCount(4);
    ASSERT_TRUE(DataMission::Save());
    Restart();

    MissionManager::Init(kMorning + 1h);
    EXPECT_EQ(CurrentIds(), drawn);
    // Init has already dropped the entry from memory. The Save and Restart that follow check that
    // the stored data has lost it too.
    EXPECT_EQ(DataMission::datas().count(MissionID(999)), 0u);
    ASSERT_TRUE(DataMission::Save());
    Restart();
    EXPECT_EQ(DataMission::datas().count(MissionID(999)), 0u);
}

// Reports made before a list is drawn create no entries, so the 80 kills are not kept and added
// once Init draws.
TEST_F(MissionManagerTest, ProgressBeforeTheFirstInitHasNoListToCountFor) {
    MissionManager::UpdateMissionCondition(MissionType::Kill_Enemy, 80);
    EXPECT_TRUE(DataMission::datas().empty());
    MissionManager::Init(kMorning);
    EXPECT_EQ(Count(MissionID::Kill_50_Enemies), 0);
}

}  // namespace
