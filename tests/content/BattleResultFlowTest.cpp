#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFiles.h"
#include "GameProcess.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Popups(const nlohmann::json& dump) {
    std::vector<std::string> popups;
    for (const auto& popup : dump["popups"])
        popups.push_back(popup["object"].get<std::string>() + ":" + popup["phase"].get<std::string>());
    return popups;
}

// The end of a won battle paying 120 coins, through the real input path and the test ad network.
TEST(BattleResultFlowTest, AFailedAdPaysNothingThePlainClaimPaysTheBaseAndAWatchedAdTheStoppedMultiplier) {
    const fs::path dir = FreshFolder("battle-result"), data = dir / "data";
    const GameRun run =
        RunGame(dir, {"--headless", "--seed", "3", "--data-dir", data.string(), "--scene", "BattleResultDemo",
                      "--script", (fs::path(MV_SOURCE_DIR) / "tests/scripts/battle_result.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json open = ReadJson(dir / "result_01_open.json");
    ASSERT_FALSE(open.is_discarded());
    EXPECT_EQ(Popups(open), std::vector<std::string>{"BattleResultPopup:shown"});
    const nlohmann::json& wheel = open["wheel"];
    ASSERT_TRUE(wheel.is_object());
    EXPECT_GE(wheel["index"].get<int>(), 0);
    EXPECT_LT(wheel["index"].get<int>(), 8);
    EXPECT_EQ(wheel["reward"].get<float>(), 120.f * wheel["multiplier"].get<float>());
    EXPECT_EQ(open["coins"], 0.0);

    // The ad closed early: nothing paid, the needle stays where the press stopped it.
    const nlohmann::json failed = ReadJson(dir / "result_03_ad_failed.json");
    EXPECT_EQ(failed["coins"], 0.0);
    EXPECT_EQ(Popups(failed), std::vector<std::string>{"BattleResultPopup:shown"});
    const nlohmann::json flying = ReadJson(dir / "result_04_fly_in.json");
    EXPECT_EQ(flying["wheel"], failed["wheel"]) << "the stopped needle does not move again";
    EXPECT_EQ(flying["coins"], 120.0) << "the plain claim pays the base, whatever the wheel shows";
    EXPECT_EQ(flying["counters"]["coin"], "0") << "the counter waits for the coins";

    // Once the coins are in, the scene reloads with a fresh popup, as after a battle.
    const nlohmann::json reloaded = ReadJson(dir / "result_05_reloaded.json");
    EXPECT_EQ(reloaded["counters"]["coin"], "120");
    EXPECT_EQ(Popups(reloaded), std::vector<std::string>{"BattleResultPopup:shown"});

    // The ad press fixes the multiplier; the watched ad pays the base times it.
    const nlohmann::json pressed = ReadJson(dir / "result_06_ad_pressed.json");
    const float reward = pressed["wheel"]["reward"].get<float>();
    const nlohmann::json paid = ReadJson(dir / "result_07_ad_paid.json");
    EXPECT_EQ(paid["wheel"], pressed["wheel"]);
    EXPECT_EQ(paid["coins"].get<float>(), 120.f + reward);
    EXPECT_EQ(ReadJson(dir / "result_08_counted.json")["counters"]["coin"],
              std::to_string(int(120.f + reward)));

    const nlohmann::json saved = ReadBlock(data, "Game.DataCurrency");
    ASSERT_FALSE(saved.is_discarded());
    EXPECT_EQ(saved["_coin"].get<float>(), 120.f + reward);
}

}  // namespace
