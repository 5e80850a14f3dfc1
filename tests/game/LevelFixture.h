/*
 * Lets tests of the two level table formats compare a whole parse result as one short string.
 * Describe turns a table into text, Lines does the same for the reported line numbers, and
 * ExpectParses runs a list of cases through both for either table type. A small unit registry can
 * be added when a test needs unit ids to be known.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "framework/data/FieldCodec.h"
#include "game/field/character/CharacterManager.h"
#include "game/level/matrix/LevelTable.h"
#include "game/level/wave/WaveTable.h"

// Tables over a small registry: melee "0", "1" and the splitting "6", ranged "10", bosses "B_0" and
// "B_1".
class LevelTest : public GameTest {
protected:
    // The fields are filled through the codec by their serialized names, and _isBoss follows from
    // the type, so the two cannot disagree.
    static std::shared_ptr<Game::CharacterConfig> Config(const std::string& id, Game::CharacterType type) {
        auto config = std::make_shared<Game::CharacterConfig>();
        Quorix::Framework::FieldCodec::Decode(
            nlohmann::json{{"_id", id}, {"_type", type}, {"_isBoss", type == Game::CharacterType::Boss}}, *config);
        return config;
    }

    static Game::CharacterManager::Templates Units(Game::CharacterType type, std::vector<std::string> ids) {
        Game::CharacterManager::Templates units;
        // The template is named "Test.6" while its config carries the bare id "6", which is the
        // form used in the tables.
        for (const std::string& id : ids) units.emplace_back("Test." + id, Config(id, type));
        return units;
    }

    // Not called by SetUp, so a test can look at a table before the registry exists. Run a Frame()
    // afterwards before relying on it.
    static void BuildRegistry() {
        Engine::GameObject::Create("CharacterManager")
            ->AddComponent<Game::CharacterManager>(Units(Game::CharacterType::Melee, {"0", "1", "6"}),
                                                   Units(Game::CharacterType::Ranged, {"10"}),
                                                   Units(Game::CharacterType::Boss, {"B_0", "B_1"}),
                                                   Game::CharacterManager::Pictures{},
                                                   Game::CharacterManager::Pictures{});
    }

    // "1:[A@0 A@4 p3][B@2 p0] 2:[...]": each level's waves, their ids by enemy slot and their pause.
    static std::string Describe(const Game::LevelTable& table) {
        std::ostringstream out;
        for (const auto& [number, level] : table.levels()) {
            // tellp is above 0 once something has been written, so a space goes before each level
            // but the first.
            out << (out.tellp() > 0 ? " " : "") << number << ":";
            for (const Game::WaveMatrix& wave : level->waves()) {
                out << "[";
                // Slots run row by row, five to a row: row 2, column 1 is 2 * 5 + 1, written
                // "@11". Empty slots are left out, as the number already gives the position.
                for (std::size_t slot = 0; slot < wave.matrix().size(); ++slot)
                    if (!wave.matrix()[slot].empty()) out << wave.matrix()[slot] << "@" << slot << " ";
                out << "p" << wave.intervalNextWave << "]";
            }
        }
        return out.str();
    }

    // "1:[A3 . B1 . . i2 n4] 2:[...]": each level's waves, their entries by column, interval and
    // enemy count.
    static std::string Describe(const Game::WaveTable& table) {
        std::ostringstream out;
        for (const auto& config : table.levels()) {
            // A level with a boss gets a "b" after its number, as in "2b:".
            out << (out.tellp() > 0 ? " " : "") << config->level << (config->hasBoss ? "b" : "") << ":";
            for (const Game::Wave& wave : config->waves) {
                out << "[";
                // An empty column is a null entry and is written as ".", because here the place in
                // the list is all that tells the column.
                for (const auto& enemy : wave.enemies)
                    out << (enemy ? enemy->id + std::to_string(enemy->count) : std::string(".")) << " ";
                out << "i" << wave.interval << " n" << wave.enemyCount << "]";
            }
        }
        return out.str();
    }

    // A table text that the game cannot play.
    struct UnusableCase {
        const char* name;
        std::string text;
    };

    struct ParseCase {
        const char* name;
        std::string text;
        const char* levels;  // as Describe writes them
        // The lines of the reported issues, joined by commas as in "2,4"; empty when nothing is
        // reported.
        const char* issueLines;
        // Whether the parser gave up early. An issue alone does not imply it: an unreadable pause
        // is reported and reading goes on.
        bool stopped;
    };

    // Table needs a static Parse, issues(), stopped() and a Describe overload. The checks do not
    // end the test, so one failing case still lets the rest run, and its name marks the message.
    template <class Table>
    static void ExpectParses(const std::vector<ParseCase>& cases) {
        for (const ParseCase& c : cases) {
            const Table table = Table::Parse(c.text);
            EXPECT_EQ(Describe(table), c.levels) << c.name;
            EXPECT_EQ(Lines(table.issues()), c.issueLines) << c.name;
            EXPECT_EQ(table.stopped(), c.stopped) << c.name;
        }
    }

    static std::string Lines(const std::vector<Game::TableIssue>& issues) {
        std::string lines;
        for (const Game::TableIssue& issue : issues) lines += (lines.empty() ? "" : ",") + std::to_string(issue.line);
        return lines;
    }
};
