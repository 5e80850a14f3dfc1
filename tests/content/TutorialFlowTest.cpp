/*
 * Plays scripted headless runs of the game and judges them by what they leave behind: JSON state
 * dumps, screenshots and save blocks. A test writes the save blocks it needs, if any, into the
 * data folder, plays a script, requires exit code 0 and then reads the dumps from the run folder.
 * The data folder is kept between runs, so a second Play in the same test acts as a restart on the
 * earlier save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFiles.h"
#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(MV_SOURCE_DIR) / "tests" / "scripts";

bool HasButton(const nlohmann::json& dump, const std::string& name) {
    const auto& buttons = dump["buttons"];
    return std::any_of(buttons.begin(), buttons.end(), [&](const nlohmann::json& b) { return b["name"] == name; });
}

// "2:Ranged1" for each occupied player slot.
std::vector<std::string> Units(const nlohmann::json& dump) {
    std::vector<std::string> units;
    // Empty slots have a null unit and are left out. The rest keep the order of the dump, so a
    // comparison checks order as well as content.
    for (const auto& slot : dump["board"]["player"])
        if (!slot["unit"].is_null())
            units.push_back(std::to_string(slot["slot"].get<int>()) + ":" + slot["unit"]["type"].get<std::string>() +
                            std::to_string(slot["unit"]["level"].get<int>()));
    return units;
}

class TutorialFlowTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so these initialisers run per test, and the
    // folder takes the test's name to keep the saves of different tests apart.
    fs::path dir = FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = dir / "data";

    // The seed is fixed so that the exact slots and counts expected below do not hang on a random
    // one.
    GameRun Play(const char* script) {
        return RunGame(dir, {"--headless", "--seed", "5", "--data-dir", data.string(), "--script",
                             (kScripts / script).string()});
    }
    nlohmann::json Dump(const char* name) const { return ReadJson(dir / name); }
};

// A brand-new player through the first two levels, every step through the real input path.
TEST_F(TutorialFlowTest, ANewPlayerIsWalkedThroughTheFirstTwoLevels) {
    const GameRun run = Play("tutorial.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The units show the progress: the archers in 2 and 12 merge into a level 1 in slot 2, then in
    // level 2 the new pair in 7 and 12 merges in slot 7. The two blocked dumps repeat the units
    // and tutorial step of the row before, since a blocked action must change nothing.
    const struct {
        const char* dump;
        const char* tutorial;  // nullptr: none
        int level;
        std::vector<std::string> units;
    } steps[] = {
        {"tutorial_01_merge.json", "level1:drag", 1, {"2:Ranged0", "12:Ranged0"}},
        {"tutorial_02_blocked.json", "level1:drag", 1, {"2:Ranged0", "12:Ranged0"}},
        {"tutorial_03_battle.json", "level1:battle", 1, {"2:Ranged1"}},
        {"tutorial_04_level2.json", "level2:buy", 2, {"2:Ranged1"}},
        {"tutorial_05_blocked.json", "level2:buy", 2, {"2:Ranged1"}},
        {"tutorial_07_drag.json", "level2:drag", 2, {"2:Ranged1", "7:Ranged0", "12:Ranged0"}},
        {"tutorial_08_battle.json", "level2:battle", 2, {"2:Ranged1", "7:Ranged1"}},
        {"tutorial_09_level3.json", nullptr, 3, {"2:Ranged1", "7:Ranged1"}},
    };
    for (const auto& step : steps) {
        const nlohmann::json dump = Dump(step.dump);
        // Stops before the lookups below, which throw on a discarded value.
        ASSERT_FALSE(dump.is_discarded()) << step.dump;
        // A null pointer cannot be compared as a string, so the row without a tutorial step checks
        // for JSON null instead.
        if (step.tutorial)
            EXPECT_EQ(dump["tutorial"], step.tutorial) << step.dump;
        else
            EXPECT_TRUE(dump["tutorial"].is_null()) << step.dump;
        EXPECT_EQ(dump["battle"]["levelNumber"], step.level) << step.dump;
        EXPECT_EQ(dump["battle"]["state"], "None") << step.dump << ": a covered BATTLE starts nothing";
        EXPECT_EQ(Units(dump), step.units) << step.dump;
    }
    // The free archers of the lesson cost nothing; level 1's pay is still all there.
    EXPECT_EQ(Dump("tutorial_05_blocked.json")["coins"], Dump("tutorial_07_drag.json")["coins"]);
    // Pixels are not compared; the size is only a rough floor, and file_size throws, failing the
    // test, when a screenshot is missing.
    for (const char* shot : {"tutorial_01_merge.png", "tutorial_03_battle.png", "tutorial_06_bought.png",
                             "tutorial_07_drag.png", "tutorial_08_battle.png"})
        EXPECT_GT(fs::file_size(dir / shot), 10000u) << shot;
}

TEST_F(TutorialFlowTest, WanderersCrossTheHomeScreenUpToTheCapAndTheBattleButtonClearsThem) {
    WriteMetaSettled(data);
    WriteBlock(data, "Game.DataBattle", {{"_index", 2}});
    WriteBlock(data, "Game.DataMaster", {{"_tutorialSkip", true}, {"_ratingDone", true}});
    nlohmann::json slots = nlohmann::json::array();
    // Four units stand in slots 1, 2, 3 and 7 of the 15; a null entry is an empty slot. Their
    // shots cause the damage checked further down.
    for (int i = 0; i < 15; ++i)
        slots.push_back(i == 1 || i == 2 || i == 3 || i == 7 ? nlohmann::json{{"_type", 1}, {"_level", 1}}
                                                              : nlohmann::json());
    WriteBlock(data, "Game.DataField", {{"_data", slots}});
    const GameRun run = Play("wanderers.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json home = Dump("wanderers_01_home.json");
    const nlohmann::json shot = Dump("wanderers_02_shot.json");
    EXPECT_EQ(home["wanderers"], 10);
    EXPECT_LE(shot["wanderers"].get<int>(), 10);
    EXPECT_GT(shot["battle"]["projectiles"].get<int>() + int(shot["battle"]["enemies"].size()), 0);
    const auto& enemies = shot["battle"]["enemies"];
    // A hit shows as health below the maximum. any_of is false for an empty list, so at least one
    // wounded enemy must still be there when the dump is taken.
    EXPECT_TRUE(std::any_of(enemies.begin(), enemies.end(),
                            [](const nlohmann::json& e) { return e["health"] < e["maxHealth"]; }))
        << "the archers hit them";
    EXPECT_EQ(shot["coins"], 0.0) << "wanderers pay nothing";
    const nlohmann::json battle = Dump("wanderers_03_battle.json");
    EXPECT_EQ(battle["wanderers"], 0);
    EXPECT_TRUE(battle["battle"]["enemies"].empty());
}

TEST_F(TutorialFlowTest, TheMusicSwitchStaysOffAfterARestartAndOnMeansFullVolume) {
    WriteBlock(data, "Game.DataMaster", {{"_tutorialSkip", true}});
    ASSERT_EQ(Play("settings.txt").exitCode, 0);
    const nlohmann::json open = Dump("settings_01_open.json");
    EXPECT_EQ(open["settings"], (nlohmann::json{{"music", 1.0}, {"sound", 1.0}, {"vibration", true}}));
    EXPECT_TRUE(HasButton(open, "BtnVibration"));
    EXPECT_EQ(Dump("settings_02_music_off.json")["settings"]["music"], 0.0);
    EXPECT_TRUE(Dump("settings_03_closed.json")["popups"].empty());

    // A second run on the same data folder: the first one opened at 1.0, so the 0.0 seen now has
    // to come from the saved settings.
    ASSERT_EQ(Play("settings_again.txt").exitCode, 0);
    EXPECT_EQ(Dump("settings_04_restart.json")["settings"]["music"], 0.0);
    EXPECT_EQ(Dump("settings_05_music_on.json")["settings"]["music"], 1.0);
    EXPECT_EQ(ReadBlock(data, "Game.DataSettings")["_musicVolume"], 1.0);
}

// The first 100 gems frame the shop button once: pressing it saves the hint as done for good.
TEST_F(TutorialFlowTest, TheShopHintShowsOnceAndIsDoneWhenTheShopButtonIsPressed) {
    WriteMetaSettled(data);
    WriteBlock(data, "Game.DataMaster", {{"_tutorialSkip", true}, {"_ratingDone", true}});
    WriteBlock(data, "Game.DataBattle", {{"_index", 5}});
    WriteBlock(data, "Game.DataCurrency", {{"_coin", 0.0}, {"_gem", 150.0}});
    ASSERT_EQ(Play("home_hints.txt").exitCode, 0);
    EXPECT_EQ(Dump("hints_01_shop.json")["tutorial"], "Shop");
    const nlohmann::json open = Dump("hints_02_shop_open.json");
    EXPECT_TRUE(open["tutorial"].is_null());
    ASSERT_FALSE(open["popups"].empty());
    EXPECT_EQ(open["popups"][0]["object"], "Shop");
    EXPECT_EQ(ReadBlock(data, "Game.DataTutorial")["_buyBooster"], true);

    // The same script runs on the save it just changed and writes its dumps under the same names,
    // so hints_01_shop.json now belongs to this run.
    ASSERT_EQ(Play("home_hints.txt").exitCode, 0);
    EXPECT_TRUE(Dump("hints_01_shop.json")["tutorial"].is_null()) << "a done hint does not come back";
}

}  // namespace
