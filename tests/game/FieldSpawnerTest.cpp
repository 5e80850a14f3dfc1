#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "engine/core/Log.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataField.h"
#include "game/core/data/DataMaster.h"
#include "game/core/events/field/EventFieldSpawn.h"

using namespace Game;
using Engine::LogCapture;
using Engine::LogLevel;
using Quorix::Framework::StaticBus;

namespace {

class FieldSpawnerTest : public FieldTest {
protected:
    // Starts the scene's board at a level, guided or not.
    void Start(int levelIndex, bool tutorialSkip) {
        DataBattle::index().SetValue(levelIndex);
        DataMaster::tutorialSkip().SetValue(tutorialSkip);
        BuildBoard();
        Frame();
    }

    std::vector<std::string> Occupied() const {
        std::vector<std::string> found;
        for (int i = 0; i < 15; ++i)
            if (Describe(i) != "-") found.push_back(std::to_string(i) + ":" + Describe(i));
        return found;
    }

    static nlohmann::json Entry(int type, int level) { return {{"_type", type}, {"_level", level}}; }

    static void Request(CharacterType type, int level, int slotIndex) {
        StaticBus<EventFieldSpawn>::Post(EventFieldSpawn(CharacterData(type, level), slotIndex));
    }
};

// The board saves and announces every fill of its spawner, whatever order the object's components
// were added and woke in.
TEST_F(FieldSpawnerTest, TheBoardHearsItsSpawnerHoweverTheObjectIsPutTogether) {
    struct Case {
        const char* name;
        Assembly assembly;
    } cases[] = {
        {"held, as a template builds it", Assembly::Held},
        {"awake, board first", Assembly::BoardFirst},
        {"awake, spawners first", Assembly::SpawnersFirst},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        DataBattle::index().SetValue(3);
        DataMaster::tutorialSkip().SetValue(true);
        BuildBoard(c.assembly);
        Frame();
        EXPECT_EQ(events->lines, (std::vector<std::string>{"Capacity(false)", "Changed"}));
        Request(CharacterType::Ranged, 0, EventFieldSpawn::s_anySlot);
        EXPECT_EQ(events->lines.size(), 4u);
        EXPECT_EQ(DataField::count().value(), 1);
    }
}

TEST_F(FieldSpawnerTest, TheFirstGuidedLevelPlacesTwoEqualRangedUnitsAndSavesThem) {
    WriteBlockFile(DataField::fileName(), {{"_data", {Entry(0, 3)}}});
    Start(0, false);
    EXPECT_EQ(Occupied(), (std::vector<std::string>{"2:r0", "12:r0"})) << "the saved board is not restored";
    // Each request answers, then the start announces once more.
    EXPECT_EQ(events->lines, (std::vector<std::string>{"Capacity(false)", "Changed", "Capacity(false)",
                                                       "Changed", "Capacity(false)", "Changed"}));
    Restart();
    ASSERT_EQ(DataField::data().size(), 15u);
    EXPECT_EQ(DataField::data()[2], CharacterData(CharacterType::Ranged, 0));
    EXPECT_EQ(DataField::data()[12], CharacterData(CharacterType::Ranged, 0));
}

// The first frame places the two guided units and announces the start: three board saves, which
// reach the disk as one write of each changed block at the end of the frame.
TEST_F(FieldSpawnerTest, ANewPlayersFirstFrameWritesEachBlockAtMostOnce) {
    const std::filesystem::path folder = Quorix::Framework::QDataHelper::rootFolderPath();
    std::filesystem::create_directories(folder);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    Start(0, false);

    std::map<std::string, int> writes;  // a block file replaced or written in place
    alignas(inotify_event) char buffer[16384];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            const std::string name = event->len ? event->name : "";
            const bool staging = name.ends_with(".tmp") || name.ends_with(".next") || name.starts_with(".");
            if (!staging && ((event->mask & IN_MOVED_TO) || (event->mask & IN_CLOSE_WRITE))) ++writes[name];
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    EXPECT_EQ(writes[DataField::fileName()], 1);
    for (const auto& [name, count] : writes) EXPECT_LE(count, 1) << name;
}

TEST_F(FieldSpawnerTest, TheSecondGuidedLevelDependsOnWhetherTheFirstMergeHappened) {
    struct Case {
        bool rangedOneUnlocked;
        std::vector<std::string> expected;
    } cases[] = {
        {true, {"2:r1"}},
        {false, {"2:r0", "12:r0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rangedOneUnlocked);
        WriteBlockFile(DataField::fileName(), {{"_data", {Entry(0, 3), Entry(0, 3)}}});
        DataCharacter::SetUnlockState(CharacterType::Ranged, 1, c.rangedOneUnlocked);
        Start(1, false);
        EXPECT_EQ(Occupied(), c.expected);
        Restart();
    }
}

TEST_F(FieldSpawnerTest, LaterLevelsAndSkippedTutorialsRestoreTheSavedBoard) {
    for (auto [index, skip] : {std::pair{0, true}, std::pair{1, true}, std::pair{2, false}}) {
        SCOPED_TRACE(index);
        // A list shorter than the board restores what it lists.
        WriteBlockFile(DataField::fileName(), {{"_data", {nullptr, Entry(1, 2), nullptr, Entry(0, 0)}}});
        Start(index, skip);
        EXPECT_EQ(Occupied(), (std::vector<std::string>{"1:r2", "3:m0"}));
        EXPECT_EQ(events->lines, (std::vector<std::string>{"Capacity(false)", "Changed"}));
        Restart();
    }
}

TEST_F(FieldSpawnerTest, BadSavedEntriesAreSkippedWithALogAndTheNextSaveIsClean) {
    nlohmann::json entries = nlohmann::json::array();
    entries.push_back(Entry(7, 0));        // no such kind
    entries.push_back(Entry(1, kLadder));  // beyond the ladder
    entries.push_back(Entry(2, 0));        // bosses have no ladder
    entries.push_back(Entry(1, 1));
    for (int i = 4; i < 15; ++i) entries.push_back(nullptr);
    entries.push_back(Entry(0, 2));  // beyond the board: clamped onto the last slot
    entries.push_back(Entry(0, 1));  // ... which is now taken
    WriteBlockFile(DataField::fileName(), {{"_data", entries}});
    LogCapture log;
    Start(2, true);

    EXPECT_EQ(Occupied(), (std::vector<std::string>{"3:r1", "14:m2"}));
    // The kinds no player unit has are dropped on load, in one line; the spawner names the others.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("2 board entries were no player unit"));
    EXPECT_TRUE(log.Contains("Ranged level 4"));
    EXPECT_TRUE(log.Contains("Melee level 1"));
    Restart();
    ASSERT_EQ(DataField::data().size(), 15u);
    EXPECT_FALSE(DataField::data()[0].has_value());
    EXPECT_EQ(DataField::data()[3], CharacterData(CharacterType::Ranged, 1));
    EXPECT_EQ(DataField::data()[14], CharacterData(CharacterType::Melee, 2));
}

// A hostile file with a huge board list: one line for the whole tail beyond the board, not one per
// entry.
TEST_F(FieldSpawnerTest, AListFarLongerThanTheBoardIsOneLogLine) {
    WriteBlockFile(DataField::fileName(), {{"_data", std::vector<nlohmann::json>(100000, Entry(1, 0))}});
    LogCapture log;
    Start(2, true);
    EXPECT_EQ(Occupied().size(), 15u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("99985 saved units beyond the board, from saved slot 15 (Ranged level 0) on"));
}

TEST_F(FieldSpawnerTest, ACorruptBoardFileStartsEmptyAndIsOverwrittenClean) {
    WriteText(Quorix::Framework::QDataHelper::FilePath(DataField::fileName()), "\x9f\x01not cbor at all");
    LogCapture log;
    Start(2, true);
    EXPECT_TRUE(Occupied().empty());
    EXPECT_TRUE(log.Contains("Game.DataField"));
    Restart();
    EXPECT_EQ(DataField::data().size(), 15u);
}

TEST_F(FieldSpawnerTest, PurchasesFillByKindAndEveryRequestIsAnswered) {
    Start(2, true);
    events->lines.clear();
    Request(CharacterType::Melee, 0, EventFieldSpawn::s_anySlot);
    Request(CharacterType::Ranged, 1, EventFieldSpawn::s_anySlot);
    EXPECT_EQ(Occupied(), (std::vector<std::string>{"0:m0", "14:r1"}));
    // A given slot is used; a taken or invalid one places nothing, but the board still answers.
    Request(CharacterType::Ranged, 0, 6);
    Request(CharacterType::Melee, 2, 6);
    Request(CharacterType::Melee, 2, 15);
    Request(CharacterType::Melee, kLadder, 7);
    EXPECT_EQ(Occupied(), (std::vector<std::string>{"0:m0", "6:r0", "14:r1"}));
    EXPECT_EQ(events->lines.size(), 12u);

    for (int i = 1; i < 14; ++i)
        if (i != 6) Put(i, CharacterType::Ranged, 0);
    events->lines.clear();
    Request(CharacterType::Melee, 0, EventFieldSpawn::s_anySlot);
    EXPECT_EQ(events->lines, (std::vector<std::string>{"Capacity(true)", "Changed"}));
    EXPECT_TRUE(board->IsPlayerFull());
}

}  // namespace
