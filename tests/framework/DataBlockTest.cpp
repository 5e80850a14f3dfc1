/*
 * Tests observable values and the data blocks that store them on disk. A block type lists its
 * saved fields in Fields, is loaded by its first instance() call, and reaches its file through
 * Save, the end of a frame, a pause or a quit. A typical test prepares a file or changes a block,
 * drops the loaded blocks with Restart, and then reads back through instance(), or straight from
 * disk through QDataHelper::Load. Saves and deletions are noted in one shared journal, and
 * LogCapture counts the errors reported along the way.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"

using namespace Quorix::Framework;
using Engine::LogCapture;
using Engine::LogLevel;
namespace fs = std::filesystem;

namespace FrameworkTests {

// Filled by the OnSaved and OnDeleted overrides, so its order is the order in which the blocks
// were written or deleted. It is global because instance() takes no argument through which a test
// could pass it.
std::vector<std::string> s_blockJournal;

// The numbers are part of the file format: the hand-made files below store 1 for Ranged, both as a
// field and as a map key.
enum class Kind { Melee = 0, Ranged = 1, Boss = 2 };

// Fields passes each member by reference under its saved name, so a single list describes the
// record for any visitor. The names are what a file is matched by: after renaming one, the value
// in an existing file is ignored and the default is used.
struct Unit {
    Kind type = Kind::Melee;
    int level = 0;
    template <class V>
    void Fields(V& v) {
        v("_type", type);
        v("_level", level);
    }
    // Lets whole boards, which are vectors of optional units, be compared with a single ==.
    bool operator==(const Unit&) const = default;
};

struct Progress {
    int count = 0;
    bool claimed = false;
    template <class V>
    void Fields(V& v) {
        v("_count", count);
        v("_claimed", claimed);
    }
    bool operator==(const Progress&) const = default;
};

// One of every kind of saved field, each with a default that differs from the type's zero.
class DataSample final : public QDataBlock<DataSample> {
public:
    QValue<int> index{3};
    int loseStreak = 2;
    QValue<float> coin{12.5f};
    QValue<std::int64_t> time{-1};
    QValue<std::string> name{"rookie"};
    QValue<bool> vibration{true};
    std::vector<bool> unlocked{true};
    std::vector<std::optional<Unit>> board;
    std::map<Kind, Progress> missions;
    std::map<std::string, int> counters;
    std::optional<std::string> note;  // absent until set
    QValue<int> occupied{0};          // recomputed on every load, like a board count
    // Left out of Fields, so it is never saved and starts at 0 in every new block; 1 after a load
    // means Init ran exactly once.
    int loads = 0;

    template <class V>
    void Fields(V& v) {
        v("_index", index);
        v("_loseStreak", loseStreak);
        v("_coin", coin);
        v("_time", time);
        v("_name", name);
        v("_vibration", vibration);
        v("_unlocked", unlocked);
        v("_board", board);
        v("_missions", missions);
        v("_counters", counters);
        v("_note", note);
        v("_occupied", occupied);
    }

protected:
    // Runs after the saved fields have been read, and restores what must hold whatever the file
    // said: occupied is 0 and entry 0 is unlocked. The empty check has to come first, because
    // unlocked[0] on an empty vector is out of bounds. A file with {false, true} ends up as {true,
    // true}.
    void Init() override {
        QDataBlock::Init();
        occupied.SetValue(0);
        if (unlocked.empty()) unlocked.push_back(true);
        unlocked[0] = true;
        ++loads;
    }
    void OnSaved() override { s_blockJournal.push_back("sample.saved"); }
    void OnDeleted() override { s_blockJournal.push_back("sample.deleted"); }
};

// DataFirst and DataSecond are minimal blocks with different defaults, used where a test needs
// several files or the order of saves between types.
class DataFirst final : public QDataBlock<DataFirst> {
public:
    QValue<int> value{1};
    template <class V>
    void Fields(V& v) {
        v("_value", value);
    }

protected:
    void OnSaved() override { s_blockJournal.push_back("first.saved"); }
};

class DataSecond final : public QDataBlock<DataSecond> {
public:
    QValue<int> value{2};
    template <class V>
    void Fields(V& v) {
        v("_value", value);
    }

protected:
    void OnSaved() override { s_blockJournal.push_back("second.saved"); }
};

class DataBlockTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The journal outlives each test, so entries from the one before would otherwise be
        // compared too.
        s_blockJournal.clear();
    }
    fs::path folder() const { return dataDir() / "Quorix.Framework"; }
    // A block's file is named after its type with the namespace in front, and has no extension.
    fs::path samplePath() const { return folder() / "FrameworkTests.DataSample"; }
    // Puts a hand-made document where a saved block would be. Call it before the first instance()
    // of a run: a block that is already loaded is returned as it is and does not look at the file
    // again.
    void WriteCbor(const fs::path& path, const nlohmann::json& doc) {
        std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(doc);
        Write(path, std::string(bytes.begin(), bytes.end()));
    }
    // The world ends and a new one starts: blocks are read from their files again.
    static void Restart() { Engine::Engine::Shutdown(); }
};

class Follower {
public:
    explicit Follower(QValue<int>& value) : _value(value) {}
    // Records the announced value next to the stored one, which shows the order of the two steps.
    // If the event fired before the store, going from 5 to 8 would record {8, 5} instead of {8,
    // 8}.
    void Value_EventValueChanged(const int& v) { heard.push_back({v, _value.value()}); }
    std::vector<std::pair<int, int>> heard;  // announced value, value() at that moment

private:
    QValue<int>& _value;
};

TEST(QValueTest, AnEqualValueIsSilentAndADifferentOneIsStoredThenAnnouncedOnce) {
    QValue<int> value(5);
    Follower a(value), b(value);
    value.eventValueChanged.Subscribe(&a, &Follower::Value_EventValueChanged);
    value.eventValueChanged.Subscribe(&b, &Follower::Value_EventValueChanged);

    value.SetValue(5);
    EXPECT_TRUE(a.heard.empty());

    value.SetValue(8);
    EXPECT_EQ(a.heard, (std::vector<std::pair<int, int>>{{8, 8}}));
    EXPECT_EQ(b.heard, (std::vector<std::pair<int, int>>{{8, 8}}));

    // Only a leaves, so the change to 9 reaches b alone: a stays at one entry and b gets its
    // second.
    value.eventValueChanged.Unsubscribe(&a, &Follower::Value_EventValueChanged);
    value.SetValue(9);
    EXPECT_EQ(a.heard.size(), 1u);
    EXPECT_EQ(b.heard.size(), 2u);
}

TEST_F(DataBlockTest, AFirstStartGivesDefaultsAndAPauseWritesOneFilePerUsedBlock) {
    DataSample& sample = DataSample::instance();
    EXPECT_EQ(sample.index.value(), 3);
    EXPECT_EQ(sample.coin.value(), 12.5f);
    EXPECT_EQ(sample.unlocked, std::vector<bool>{true});
    EXPECT_TRUE(sample.board.empty());
    EXPECT_EQ(&DataSample::instance(), &sample);
    // Using a block is enough to get it a file on the next pause, even with no value changed.
    // DataSecond is not touched here, so no file of that name may appear.
    DataFirst::instance();

    Engine::Application::NotifyPause(true);
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder())) files.push_back(entry.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before the comparison.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"FrameworkTests.DataFirst", "FrameworkTests.DataSample"}));
}

// Each field gets a value other than its default, so one that was not saved, or not read back,
// would show its default and fail its check.
TEST_F(DataBlockTest, EveryKindOfFieldSurvivesARestart) {
    DataSample& saved = DataSample::instance();
    saved.index.SetValue(41);
    saved.loseStreak = 0;
    saved.coin.SetValue(1234.75f);
    // Far beyond 32 bits, so a narrowing anywhere on the way to the file and back would change it.
    saved.time.SetValue(638400000000000000);
    saved.name.SetValue("失败 VICTORY");
    saved.vibration.SetValue(false);
    saved.unlocked = {true, false, true};
    // The empty slot sits between two units, and the last unit equals a default Unit. An absent
    // entry and a default one must therefore stay distinct, and positions must not shift.
    saved.board = {Unit{Kind::Ranged, 2}, std::nullopt, Unit{Kind::Melee, 0}};
    saved.missions = {{Kind::Boss, Progress{3, true}}, {Kind::Melee, Progress{1, false}}};
    saved.counters = {{"play", 7}};
    saved.note = "hello";
    saved.occupied.SetValue(9);
    ASSERT_TRUE(DataSample::Save());
    EXPECT_TRUE(fs::is_regular_file(samplePath()));

    Restart();
    DataSample& loaded = DataSample::instance();
    // Makes sure the restart really dropped the block. With the same object returned, the checks
    // below would only see values still in memory and say nothing about the file.
    EXPECT_NE(&loaded, &saved);
    EXPECT_EQ(loaded.index.value(), 41);
    EXPECT_EQ(loaded.loseStreak, 0);
    EXPECT_EQ(loaded.coin.value(), 1234.75f);
    EXPECT_EQ(loaded.time.value(), 638400000000000000);
    EXPECT_EQ(loaded.name.value(), "失败 VICTORY");
    EXPECT_FALSE(loaded.vibration.value());
    EXPECT_EQ(loaded.unlocked, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(loaded.board, (std::vector<std::optional<Unit>>{Unit{Kind::Ranged, 2}, std::nullopt, Unit{Kind::Melee, 0}}));
    EXPECT_EQ(loaded.missions, (std::map<Kind, Progress>{{Kind::Boss, {3, true}}, {Kind::Melee, {1, false}}}));
    EXPECT_EQ(loaded.counters, (std::map<std::string, int>{{"play", 7}}));
    EXPECT_EQ(loaded.note, "hello");
    EXPECT_EQ(loaded.occupied.value(), 0);  // Init sets it anew on every load
    EXPECT_EQ(loaded.loads, 1);
}

TEST_F(DataBlockTest, AFieldMissingFromAnOlderFileGetsItsDefaultAndUnknownFieldsAreIgnored) {
    // In these nested braces nlohmann makes an object of a list whose elements are all pairs
    // starting with a string, and an array of any other list. So _board becomes an array of null
    // and one object, while that object's own three pairs become its fields.
    WriteCbor(samplePath(), {{"_index", 4},
                             {"_unlocked", {false, true}},
                             {"_board", {nullptr, {{"_type", 1}, {"_level", 2}, {"_shiny", true}}}},
                             {"_retiredField", "from an older version"}});
    LogCapture log;
    DataSample& sample = DataSample::instance();
    EXPECT_EQ(sample.index.value(), 4);
    EXPECT_EQ(sample.unlocked, (std::vector<bool>{true, true}));  // Init unlocks entry 0 on every load
    EXPECT_EQ(sample.board, (std::vector<std::optional<Unit>>{std::nullopt, Unit{Kind::Ranged, 2}}));
    EXPECT_EQ(sample.coin.value(), 12.5f);
    EXPECT_EQ(sample.loseStreak, 2);
    EXPECT_EQ(sample.name.value(), "rookie");
    EXPECT_FALSE(sample.note.has_value());
    // Neither an absent field nor an unknown one counts as damage, so nothing is logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

struct UnreadableCase {
    const char* name;
    std::string bytes;
    const char* reason;  // a fragment of the logged reason
};

// Returns the encoded bytes instead of writing them, so that the cases below can cut them short or
// append raw bytes first.
std::string Cbor(const nlohmann::json& doc) {
    std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(doc);
    return std::string(bytes.begin(), bytes.end());
}

class UnreadableBlockTest : public DataBlockTest, public ::testing::WithParamInterface<UnreadableCase> {};

// The bytes are in place before the first instance() call, which has to fall back to defaults as a
// whole: even a field that was readable before the damage is not kept.
TEST_P(UnreadableBlockTest, GivesAFreshBlockLogsOnceAndTheFileIsRewrittenCleanAtTheFrameEnd) {
    Write(samplePath(), GetParam().bytes);
    LogCapture log;
    DataSample& sample = DataSample::instance();
    EXPECT_EQ(sample.index.value(), 3);
    EXPECT_EQ(sample.name.value(), "rookie");
    EXPECT_TRUE(sample.board.empty());
    // An ASSERT, because the messages below read lines()[0], which needs at least one logged line.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("FrameworkTests.DataSample")) << log.lines()[0].text;
    EXPECT_TRUE(log.Contains(GetParam().reason)) << log.lines()[0].text;

    Frame();  // nothing changed, but the file on disk is not this block: it is replaced
    QDataHelper::LoadOutcome outcome{};
    // Load reads the file itself and not the block in memory, so Clean describes what the frame
    // has just written.
    ASSERT_NE(QDataHelper::Load<DataSample>(DataSample::fileName(), &outcome), nullptr);
    EXPECT_EQ(outcome, QDataHelper::LoadOutcome::Clean);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Garbage passes its length, 11, because it contains a zero byte at which a plain C string would
// end. Truncated keeps 9 bytes, which end right after _index and its 4 although the header
// announces two entries; the test still expects the default 3 for index. DeepInsideAField joins
// the header of a one-entry map, the key _board and 5000 nested arrays, so the depth limit is also
// met below the top level.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableBlockTest,
    ::testing::Values(UnreadableCase{"Empty", "", "the file is empty"},
                      UnreadableCase{"Garbage", std::string("\xff\x13garbage\x00\x01", 11), "parse error"},
                      UnreadableCase{"Truncated", Cbor({{"_index", 4}, {"_name", "long enough"}}).substr(0, 9),
                                     "unexpected end of input"},
                      UnreadableCase{"NotARecord", Cbor({1, 2, 3}), "expected an object, found array"},
                      // An array nested 131,072 deep: the library's own reader overflows the stack.
                      UnreadableCase{"DeeplyNested", std::string(131072, '\x81'), "nested deeper than 16 levels"},
                      UnreadableCase{"DeepInsideAField", Cbor({{"_index", 4}}).substr(0, 1) + "\x66_board" +
                                                             std::string(5000, '\x81'),
                                     "nested deeper than 16 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

// One field that does not fit costs that field only: it takes its default (one line each), the rest
// keeps its saved values, and the file is written clean at the end of the next frame.
TEST_F(DataBlockTest, AFieldThatDoesNotDecodeTakesItsDefaultAndTheOtherFieldsKeepTheirValues) {
    // One damaged field per case, with the expected log fragment and a check of that field; the
    // loop below checks the untouched fields itself.
    struct Case {
        const char* name;
        nlohmann::json fields;  // merged over a good file
        const char* logged;
        std::function<void(const DataSample&)> check;
    };
    // 99.5 is exact in binary floating point, so the saved coin can be compared with ==.
    const nlohmann::json good = {{"_index", 41}, {"_coin", 99.5}, {"_name", "kept"},
                                 {"_board", {{{"_type", 1}, {"_level", 2}}, nullptr}}};
    // The wide index is 1 << 40 = 1099511627776, too large for the int field. A logged path leads
    // to the value inside its container: '_board.1._level' is the _level of the second board
    // entry.
    const std::vector<Case> cases{
        {"wrong type", {{"_coin", "lots"}}, "field '_coin': expected a number, found string",
         [](const DataSample& s) { EXPECT_EQ(s.coin.value(), 12.5f); }},
        {"out of range", {{"_index", std::int64_t(1) << 40}}, "field '_index': value 1099511627776 is out of range",
         [](const DataSample& s) { EXPECT_EQ(s.index.value(), 3); }},
        {"one bad list entry", {{"_board", {{{"_type", 1}, {"_level", 2}}, {{"_level", "x"}}}}},
         "field '_board.1._level': expected an integer",
         [](const DataSample& s) {
             // The entry's other field still reads; the bad one is back at its default.
             EXPECT_EQ(s.board, (std::vector<std::optional<Unit>>{Unit{Kind::Ranged, 2}, Unit{Kind::Melee, 0}}));
         }},
        {"one bad map entry", {{"_missions", {{0, {{"_count", 2}}}, {1, {{"_count", "x"}}}, {"key", 1}}}},
         "field '_missions.1._count'",
         [](const DataSample& s) {
             // The map is stored as a list of key and value pairs. Key 0 reads in full, giving
             // Melee {2, false}. Key 1 has a bad count, so its entry stays with the count back at
             // 0. The pair keyed by text is not a Kind and is dropped.
             EXPECT_EQ(s.missions, (std::map<Kind, Progress>{{Kind::Melee, {2, false}}, {Kind::Ranged, {0, false}}}));
         }},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = good;
        // update replaces whole top-level values, so a case that brings its own _board does not
        // get the good one mixed in.
        doc.update(c.fields);
        WriteCbor(samplePath(), doc);
        LogCapture log;
        const DataSample& sample = DataSample::instance();
        c.check(sample);
        // Skipped when the case damages this very field, whose default is then checked by c.check;
        // the same goes for _coin below.
        if (!c.fields.contains("_index")) {
            EXPECT_EQ(sample.index.value(), 41) << c.name;
        }
        if (!c.fields.contains("_coin")) {
            EXPECT_EQ(sample.coin.value(), 99.5f) << c.name;
        }
        EXPECT_EQ(sample.name.value(), "kept") << c.name;
        // An EXPECT lets the test go on with an empty log, so the message checks for that before
        // it reads lines()[0].
        EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << (log.lines().empty() ? "" : log.lines()[0].text);

        // The frame's end writes the repaired block, and the restart makes the next instance()
        // read that file. The log is cleared in between, so the count covers only the second load.
        Frame();
        Restart();
        log.Clear();
        DataSample::instance();
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.name << ": the file was rewritten clean";
        // Drops the block again, so that the next case is loaded from its own file.
        Restart();
    }
}

// Unreadable for a reason other than its contents: the player's progress may be in there, so the
// file stays exactly as it is and the block is not saved in this run.
TEST_F(DataBlockTest, AFileThatCannotBeOpenedIsLeftAsItIsAndTheBlockIsNotSaved) {
    struct Case {
        const char* name;
        std::function<bool(const fs::path& file)> make;  // false: cannot be made here
        const char* logged;
    };
    const std::vector<Case> cases{
        {"no permission",
         [](const fs::path& file) {
             // The temporary stream closes at the end of this statement, so the text is on disk
             // before the permissions are taken away.
             std::ofstream(file) << "progress";
             fs::permissions(file, fs::perms::none);
             return ::geteuid() != 0;  // root reads it regardless
         },
         "Permission denied"},
        {"a FIFO", [](const fs::path& file) { return ::mkfifo(file.c_str(), 0600) == 0; }, "not a regular file"},
        {"a folder", [](const fs::path& file) { return fs::create_directories(file / "x"); }, "not a regular file"},
        {"a link loop",
         [](const fs::path& file) {
             // The link's target is its own name, resolved in the same folder, so following it
             // never ends and the system gives up with an error.
             fs::create_symlink(file.filename(), file);
             return true;
         },
         "symbolic links"},
    };
    for (const Case& c : cases) {
        // Clears whatever the case before left under this name, be it a pipe, a folder or a link.
        fs::remove_all(folder());
        fs::create_directories(folder());
        if (!c.make(samplePath())) continue;
        // Looks at the entry itself without following links, which is the only way to get a type
        // for the looping link.
        const auto before = fs::symlink_status(samplePath()).type();
        LogCapture log;
        // The block still works in memory. The change makes it due for saving, so the frame, the
        // pause and the quit below would each write it if it were not held back.
        DataSample::instance().index.SetValue(12);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name << ": " << (log.lines().empty() ? "" : log.lines()[0].text);
        EXPECT_TRUE(log.Contains("the file is left as it is")) << c.name;
        Frame();
        Engine::Application::NotifyPause(true);
        Engine::Application::RunQuitHandlers();
        EXPECT_EQ(fs::symlink_status(samplePath()).type(), before) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name << ": logged once";
        std::error_code ec;
        // Gives the owner access again after the no-permission case. The overload with an error
        // code does not throw where this fails, as it does on the link loop.
        fs::permissions(samplePath(), fs::perms::owner_all, ec);
        Restart();
        // The pass ended with the application paused, and repeating a state is not a change, so
        // the state is reset before the next case pauses again.
        Engine::Application::Reset();
    }
}

// Blocks changed in a frame reach their files together when it ends; a Save inside the frame waits
// for the end too, and a frame that changes nothing writes nothing.
TEST_F(DataBlockTest, ChangedBlocksAreWrittenTogetherAtTheEndOfTheFrame) {
    DataFirst::instance().value.SetValue(10);
    DataSecond::instance().value.SetValue(20);
    Frame();
    EXPECT_EQ(QDataHelper::Load<DataFirst>(DataFirst::fileName())->value.value(), 10);
    EXPECT_EQ(QDataHelper::Load<DataSecond>(DataSecond::fileName())->value.value(), 20);

    // Stays empty if the system never runs, so the comparison with 10 fails then instead of
    // passing by accident.
    std::optional<int> savedDuringTheFrame;
    // Changes both blocks, saves one and reads its file back, all within the frame. Save already
    // returns true here, but the file still holds the 10 written by the frame before; 11 and 21
    // arrive when this frame ends.
    const int system = Engine::Engine::AddSystem(Engine::FramePhase::Update, 0, [&] {
        DataFirst::instance().value.SetValue(11);
        DataSecond::instance().value.SetValue(21);
        ASSERT_TRUE(DataFirst::Save());
        savedDuringTheFrame = QDataHelper::Load<DataFirst>(DataFirst::fileName())->value.value();
    });
    Frame();
    // Without this the system would save again in each frame below, and the idle check could not
    // hold.
    Engine::Engine::RemoveSystem(system);
    EXPECT_EQ(savedDuringTheFrame, 10) << "a Save inside a frame waits for its end";
    EXPECT_EQ(QDataHelper::Load<DataFirst>(DataFirst::fileName())->value.value(), 11);
    EXPECT_EQ(QDataHelper::Load<DataSecond>(DataSecond::fileName())->value.value(), 21);
    EXPECT_FALSE(fs::exists(folder() / ".commit"));

    // A file replaced by a new one normally gets another inode, so an unchanged number means the
    // same file is still there. The empty journal adds that no save was reported either.
    const auto inode = [](const fs::path& p) {
        struct stat st {};
        ::stat(p.c_str(), &st);
        return st.st_ino;
    };
    const auto first = inode(folder() / DataFirst::fileName()), second = inode(folder() / DataSecond::fileName());
    s_blockJournal.clear();
    Frame();
    Frame();
    EXPECT_TRUE(s_blockJournal.empty());
    EXPECT_EQ(inode(folder() / DataFirst::fileName()), first) << "an idle frame replaces no file";
    EXPECT_EQ(inode(folder() / DataSecond::fileName()), second);
}

TEST_F(DataBlockTest, PauseAndQuitSaveEveryLoadedBlockInFirstUseOrder) {
    // DataSecond is used first on purpose: the expected order is then neither alphabetical nor the
    // order of declaration.
    DataSecond::instance().value.SetValue(20);
    DataFirst::instance().value.SetValue(10);

    Engine::Application::NotifyPause(false);  // already running: not a change
    // No frame runs before the next check, so the pause has to write the blocks at once.
    Engine::Application::NotifyPause(true);
    EXPECT_EQ(s_blockJournal, (std::vector<std::string>{"second.saved", "first.saved"}));
    Engine::Application::NotifyPause(false);  // resuming saves nothing
    EXPECT_EQ(s_blockJournal.size(), 2u);

    // Only DataFirst changes, yet the quit saves both blocks, still in first-use order.
    DataFirst::instance().value.SetValue(11);
    s_blockJournal.clear();
    Engine::Application::RunQuitHandlers();
    EXPECT_EQ(s_blockJournal, (std::vector<std::string>{"second.saved", "first.saved"}));
    EXPECT_EQ(QDataHelper::Load<DataFirst>(DataFirst::fileName())->value.value(), 11);
    EXPECT_EQ(QDataHelper::Load<DataSecond>(DataSecond::fileName())->value.value(), 20);
}

TEST_F(DataBlockTest, DeleteForgetsTheBlockAndItsFileAndTheNextPauseWritesAFreshOne) {
    DataSample& old = DataSample::instance();
    old.index.SetValue(30);
    ASSERT_TRUE(DataSample::Save());

    DataSample::Delete();
    EXPECT_EQ(s_blockJournal, (std::vector<std::string>{"sample.saved", "sample.deleted"}));
    EXPECT_FALSE(fs::exists(samplePath()));
    EXPECT_EQ(old.index.value(), 30);  // still safe to touch: screens may unsubscribe late

    // The pause saves a new block with the default index 3; had the deleted one been written, the
    // file would hold 30.
    Engine::Application::NotifyPause(true);
    ASSERT_TRUE(fs::exists(samplePath()));
    EXPECT_EQ(QDataHelper::Load<DataSample>(DataSample::fileName())->index.value(), 3);
    EXPECT_EQ(s_blockJournal.back(), "sample.saved");
    EXPECT_EQ(std::count(s_blockJournal.begin(), s_blockJournal.end(), "sample.saved"), 2);  // saved once per pause
}

TEST_F(DataBlockTest, DeleteAllRemovesBlockFilesAndPreferencesButKeepsFolders) {
    ASSERT_TRUE(DataSample::Save());
    ASSERT_TRUE(DataFirst::Save());
    // A file inside a subfolder is not a block file, so DeleteAll has to leave it and its folder
    // alone.
    Write(folder() / "Cache" / "table.csv", "kept");
    Engine::PlayerPrefs::SetInt("pref_count_play", 3);
    ASSERT_TRUE(Engine::PlayerPrefs::Save());

    QDataHelper::DeleteAll();
    EXPECT_TRUE(fs::is_directory(folder()));
    EXPECT_FALSE(fs::exists(samplePath()));
    EXPECT_FALSE(fs::exists(folder() / "FrameworkTests.DataFirst"));
    EXPECT_EQ(Read(folder() / "Cache" / "table.csv"), "kept");
    // Reloading first makes the check speak for the stored preferences and not just for the values
    // in memory.
    Engine::PlayerPrefs::Reload();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("pref_count_play"));
}

struct SaveFaultCase {
    const char* name;
    // Blocks the next write; returns whether the earlier block file is still where it was.
    bool (*block)(const fs::path& blockFile);
};

class SaveFaultTest : public DataBlockTest, public ::testing::WithParamInterface<SaveFaultCase> {};

// Saves 7, puts the obstacle in place, then tries to save 8. The failure must show in the return
// value and in a single error line, and an earlier file that is still there must keep its exact
// bytes.
TEST_P(SaveFaultTest, AFailedSaveReportsOnceAndKeepsThePreviousSave) {
    DataSample::instance().index.SetValue(7);
    ASSERT_TRUE(DataSample::Save());
    const std::string before = Read(samplePath());
    const bool previousStays = GetParam().block(samplePath());

    DataSample::instance().index.SetValue(8);
    LogCapture log;
    EXPECT_FALSE(DataSample::Save());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("cannot save block FrameworkTests.DataSample: ")) << log.lines()[0].text;
    EXPECT_TRUE(log.Contains("the previous save is kept"));
    // Two of the obstacles remove the earlier file themselves, so there is nothing to compare in
    // those cases.
    if (previousStays) {
        EXPECT_EQ(Read(samplePath()), before);
        EXPECT_EQ(QDataHelper::Load<DataSample>(DataSample::fileName())->index.value(), 7);
    }

    // The same failure on a pause stays inside the save: the frame loop carries on.
    log.Clear();
    // The block is still unsaved, so the pause tries again and fails again. The log was cleared
    // just before, so the count of 1 belongs to this attempt alone.
    EXPECT_NO_THROW(Engine::Application::NotifyPause(true));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Frame();
}

// The obstacles are wrong kinds of directory entry and not withheld permissions, so they also stop
// a test run by root.
INSTANTIATE_TEST_SUITE_P(
    Injected, SaveFaultTest,
    ::testing::Values(SaveFaultCase{"TempPathIsADirectory",
                                    [](const fs::path& file) {
                                        // Only the path of the temporary file is occupied, so the
                                        // block file is untouched and the result is true.
                                        fs::create_directories(Engine::AtomicFile::TempPathFor(file) / "x");
                                        return true;
                                    }},
                      SaveFaultCase{"TargetIsADirectory",
                                    [](const fs::path& file) {
                                        fs::remove(file);
                                        fs::create_directories(file / "x");
                                        return false;
                                    }},
                      SaveFaultCase{"FolderIsAFile",
                                    [](const fs::path& file) {
                                        fs::remove_all(file.parent_path());
                                        // A plain file now bears the folder's name, so no path
                                        // below it can be created.
                                        std::ofstream(file.parent_path()) << "not a folder";
                                        return false;
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace FrameworkTests
