/*
 * Checks the two shipped level tables against each other and against the unit files. The fixture
 * loads the unit configs into a map, and units() hands that map to CheckUnits as a lookup by id.
 * One test parses both tables, expects no issues from parsing, numbering or unit ids, then
 * compares them wave by wave. The other looks closely at level 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/field/character/UnitLadder.h"
#include "engine/resources/Resources.h"
#include "game/level/matrix/DataLevel.h"
#include "game/level/matrix/LevelTable.h"
#include "game/level/wave/WaveSO.h"
#include "game/level/wave/WaveTable.h"

using namespace Game;

namespace {

// The shipped tables against every unit file the game loads, read as the unit catalogue reads them.
class ShippedTablesTest : public ::testing::Test {
protected:
    // emplace keeps the first config stored under an id, so a duplicate id adds nothing to the
    // count checked at the end. A failed assert here also skips the test body.
    void SetUp() override {
        Engine::Resources::SetAssetsRoot(std::filesystem::path(MV_SOURCE_DIR) / "assets");
        for (const char* file : Game::UnitLadder::kUnitFiles)
            for (Game::UnitDefinition& unit : Game::UnitLadder::Load(file))
                _units.emplace(unit.config.id(), std::move(unit.config));
        // Ten melee, ten ranged, three bosses and four enemy-only units.
        ASSERT_EQ(_units.size(), 27u);
    }

    void TearDown() override { Engine::Resources::SetAssetsRoot(""); }

    // The lookup captures this and returns pointers into _units, so it must not outlive the
    // fixture. An unknown id gives null.
    UnitLookup units() const {
        return [this](std::string_view id) -> const CharacterConfig* {
            const auto found = _units.find(std::string(id));
            return found == _units.end() ? nullptr : &found->second;
        };
    }

    // A resource that does not load becomes empty text, so the failure shows only in what the
    // parse makes of it.
    static std::string Text(const char* resource) {
        std::optional<std::string> text = Engine::Resources::LoadText(resource);
        return text.value_or("");
    }

private:
    std::map<std::string, CharacterConfig> _units;
};

// Empty when there are no issues, so comparing with "" makes a failing test print every line
// number and reason.
std::string Issues(const std::vector<TableIssue>& issues) {
    std::string text;
    for (const TableIssue& issue : issues) text += std::to_string(issue.line) + ": " + issue.reason + "\n";
    return text;
}

// The units of one wave by id.
using Census = std::map<std::string, int>;

TEST_F(ShippedTablesTest, BothTablesReadCleanlyAndDescribeTheSameLevels) {
    LevelTable levels = LevelTable::Parse(Text(DataLevel::s_shippedResource));
    WaveTable waves = WaveTable::Parse(Text(WaveSO::s_shippedResource));
    EXPECT_EQ(Issues(levels.issues()), "");
    EXPECT_EQ(Issues(waves.issues()), "");
    EXPECT_EQ(Issues(levels.CheckNumbering()), "");
    EXPECT_EQ(Issues(waves.CheckNumbering()), "");
    EXPECT_EQ(Issues(levels.CheckUnits(units())), "");
    EXPECT_EQ(Issues(waves.CheckUnits(units())), "");

    ASSERT_GE(levels.levels().size(), 40u);
    ASSERT_EQ(waves.levels().size(), levels.levels().size());
    for (const std::shared_ptr<WaveConfig>& steps : waves.levels()) {
        const int number = steps->level;
        const LevelConfig& level = *levels.levels().at(number);
        // Fatal on purpose: the loop below indexes the steps' waves up to waveCount(), and a
        // shorter list would be read past its end.
        ASSERT_EQ(int(steps->waves.size()), level.waveCount()) << "level " << number;
        EXPECT_GE(level.waveCount(), 1) << "level " << number;
        EXPECT_LE(level.waveCount(), 5) << "level " << number;
        // A boss every fifth level, and the boss warning of either mode on the same wave.
        const bool bossLevel = number % 5 == 0;
        EXPECT_EQ(level.waveHaveBoss > 0, bossLevel) << "level " << number;
        EXPECT_EQ(steps->hasBoss, bossLevel) << "level " << number;
        for (int w = 1; w <= level.waveCount(); ++w) {
            // Cells add one each and entries add their count, so three cells of "0" equal entries
            // of 1 and 2: both give 3. An entry with count 0 would still create a key and make the
            // maps differ.
            Census cells, entries;
            for (const std::string& id : level.GetWaveMatrix(w)->matrix())
                if (!id.empty()) ++cells[id];
            // Waves are numbered from 1 in the matrix but stored from 0 here, hence w - 1.
            for (const auto& enemy : steps->waves[std::size_t(w - 1)].enemies)
                if (enemy) entries[enemy->id] += enemy->count;
            EXPECT_EQ(cells, entries) << "level " << number << " wave " << w;
            if (bossLevel && w == level.waveHaveBoss) {
                EXPECT_EQ(w, level.waveCount()) << "level " << number << ": the boss comes last";
            }
        }
    }
}

TEST_F(ShippedTablesTest, TheFirstLevelIsALoneLevel0MeleeEnemyPerWave) {
    LevelTable levels = LevelTable::Parse(Text(DataLevel::s_shippedResource));
    const LevelConfig& first = *levels.levels().at(1);
    for (const WaveMatrix& wave : first.waves()) {
        int enemies = 0;
        for (const std::string& id : wave.matrix())
            if (!id.empty()) {
                ++enemies;
                EXPECT_EQ(id, "0");
            }
        EXPECT_EQ(enemies, 1);
    }
}

}  // namespace
