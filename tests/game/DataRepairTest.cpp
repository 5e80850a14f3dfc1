/*
 * Feeds damaged saves to several data blocks and checks what they load as, how many errors are
 * logged and that the repair reaches the file. Each table row names a block file, the fields to
 * write, the expected error count and a check of the loaded values. The loop runs that check
 * twice, before and after a restart, so the second pass reads what the first one repaired and has
 * to find nothing left to report.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Log.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataField.h"
#include "game/core/data/DataSettings.h"

using namespace Game;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class DataRepairTest : public GameTest {};

nlohmann::json Board(std::vector<nlohmann::json> entries) { return {{"_data", entries}}; }
nlohmann::json Unit(int type, int level) { return {{"_type", type}, {"_level", level}}; }

// Values no play can give are mended on load, one logged error each, and the file is written clean
// at the end of the next frame; the block's other values stay as saved.
TEST_F(DataRepairTest, ValuesNoPlayCanGiveAreMendedOnLoadWithOneLineEach) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::string file;
        nlohmann::json fields;
        // Not a plain count of bad entries: the last board empties two slots but expects one
        // error.
        int errors;
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"NaN coins", DataCurrency::fileName(), {{"_coin", nan}, {"_gem", 7.0}}, 1,
         [] {
             EXPECT_EQ(DataCurrency::coin().value(), 0.f);
             EXPECT_EQ(DataCurrency::gem().value(), 7.f);
         }},
        {"infinite and negative balances", DataCurrency::fileName(), {{"_coin", inf}, {"_gem", -5.0}}, 2,
         [] {
             // Infinity falls back to 0 rather than to some largest balance, so a broken file
             // can't make a player rich.
             EXPECT_EQ(DataCurrency::coin().value(), 0.f);
             EXPECT_EQ(DataCurrency::gem().value(), 0.f);
         }},
        {"battle index INT_MAX", DataBattle::fileName(),
         {{"_index", std::numeric_limits<int>::max()}, {"_loseStreak", -3}}, 2,
         [] {
             EXPECT_EQ(DataBattle::index().value(), DataBattle::s_indexMax);
             EXPECT_EQ(DataBattle::loseStreak(), 0);
         }},
        {"negative purchase count", DataCharacter::fileName(),
         {{"_rangedPurchaseCount", -4}, {"_meleePurchaseCount", 3}}, 1,
         [] {
             EXPECT_EQ(DataCharacter::rangedPurchaseCount(), 0);
             EXPECT_EQ(DataCharacter::meleePurchaseCount(), 3);
         }},
        {"negative booster", DataBooster::fileName(), {{"_rocket", -1}, {"_ice", 4}}, 1,
         [] {
             EXPECT_EQ(DataBooster::rocket().value(), 0);
             EXPECT_EQ(DataBooster::ice().value(), 4);
         }},
        {"volume out of range", DataSettings::fileName(), {{"_soundVolume", 7.5}, {"_musicVolume", nan}}, 2,
         [] {
             // Two routes to the same value: 7.5 is pulled down to the upper limit, while NaN,
             // which has no nearest limit, takes full volume.
             EXPECT_EQ(DataSettings::soundVolume().value(), 1.f);
             EXPECT_EQ(DataSettings::musicVolume().value(), 1.f);
         }},
        // 15 empty maps were 15 free Melee level-0 units.
        {"board slots saved as empty maps", DataField::fileName(),
         Board({Unit(1, 2), nlohmann::json::object(), nlohmann::json::object(), {{"_type", 1}}}), 3,
         [] {
             // Bad entries become empty slots instead of being removed, so the units after them
             // keep their positions. A failed ASSERT leaves just this lambda, before the indexing
             // below, and the loop goes on.
             ASSERT_EQ(DataField::data().size(), 4u);
             EXPECT_EQ(DataField::data()[0], CharacterData(CharacterType::Ranged, 2));
             EXPECT_FALSE(DataField::data()[1] || DataField::data()[2] || DataField::data()[3]);
         }},
        {"board entries of no player unit", DataField::fileName(), Board({Unit(2, 0), Unit(1, -1), Unit(0, 1)}), 1,
         [] {
             ASSERT_EQ(DataField::data().size(), 3u);
             EXPECT_FALSE(DataField::data()[0] || DataField::data()[1]);
             EXPECT_EQ(DataField::data()[2], CharacterData(CharacterType::Melee, 1));
         }},
    };
    for (const Case& c : cases) {
        WriteBlockFile(c.file, c.fields);
        // Capture has to begin before the check, because the check's first access loads the block
        // and logs the errors.
        LogCapture log;
        c.check();
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.name;
        EXPECT_TRUE(log.Contains(c.file)) << c.name;
        // The frame writes the mended block and the restart drops the loaded one; without both,
        // the second check would see memory, not the file.
        Frame();
        Restart();
        log.Clear();
        c.check();
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.name << ": written clean";
        // Some rows share a file, so the block must be dropped again before the next row writes
        // its own.
        Restart();
    }
}

}  // namespace
