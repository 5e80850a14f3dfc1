/*
 * Drives a multi-file commit and its recovery through real files in a temporary folder. New bytes
 * are staged as "<name>.next", a ".commit" record lists each file's name, size and checksum, and
 * renames then move the staged files into place. The commit tests call Commit and look at the
 * folder; the recovery test writes by hand the files a killed commit would leave, calls Recover
 * and checks contents, leftovers and logged errors. RecordOf supplies the records for those
 * folders and the expected text for RecordText.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StorageTempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFileSet.h"

namespace {

namespace fs = std::filesystem;
using Engine::AtomicFileSet;
using Engine::LogCapture;
using Engine::LogLevel;

// Builds the record through the JSON library, independently of RecordText. The library's default
// object sorts its keys, so each file comes out compactly as checksum, name, size, whatever order
// is given here.
std::string RecordOf(const std::vector<std::pair<std::string, std::string>>& staged) {
    nlohmann::json files = nlohmann::json::array();
    for (const auto& [name, bytes] : staged)
        files.push_back({{"name", name}, {"size", bytes.size()}, {"checksum", AtomicFileSet::Checksum(bytes)}});
    return nlohmann::json{{"files", files}}.dump();
}

// Names everything except the two targets, so a remaining ".next" file or ".commit" record makes
// the result non-empty.
std::vector<std::string> Leftovers(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "a" && name != "b") names.push_back(name);
    }
    return names;
}

TEST(AtomicFileSetTest, ACommitReplacesEveryFileAndLeavesNothingBehind) {
    StorageTempDir dir;
    dir.Put("a", "old a");
    const std::vector<AtomicFileSet::Entry> entries{{"a", "new a"}, {"b", "new b"}};
    std::string error;
    ASSERT_TRUE(AtomicFileSet::Commit(dir.path(), entries, &error)) << error;
    EXPECT_EQ(StorageTempDir::Read(dir / "a"), "new a");
    EXPECT_EQ(StorageTempDir::Read(dir / "b"), "new b");
    EXPECT_TRUE(Leftovers(dir.path()).empty());
}

// The record is written without the JSON library; it must read back as the JSON it stands for.
TEST(AtomicFileSetTest, TheRecordTextIsTheJsonOfItsFiles) {
    // Eleven bytes that stress string escaping: a quote, a backslash, a control byte, a tab and a
    // two-byte UTF-8 letter. Invalid UTF-8 must stay out of names here, because dump() throws on
    // it.
    const std::string odd = std::string("q\"uo\\te\x01\t\xc3\xa9", 11);
    // The contents reach the record only as size and checksum, so they may hold a NUL or an
    // invalid byte. Sizes of 300, 0 and 2 cover a long, an empty and a binary file.
    const std::vector<std::pair<std::string, std::string>> staged{{"Game.DataCurrency", std::string(300, 'c')},
                                                                  {odd, ""},
                                                                  {"b", std::string("\0\xff", 2)}};
    std::vector<AtomicFileSet::Entry> entries;
    for (const auto& [name, bytes] : staged) entries.push_back({name, bytes});
    // Starts non-empty to show that RecordText replaces the string instead of appending to it.
    std::string text = "left over";
    AtomicFileSet::RecordText(entries, text);
    EXPECT_EQ(text, RecordOf(staged) + "\n");
}

TEST(AtomicFileSetTest, ATargetThatIsNoFileFailsTheCommitBeforeAnyFileChanges) {
    StorageTempDir dir;
    dir.Put("a", "old a");
    // A non-empty folder cannot be replaced by renaming a file over it. "a" comes first in the
    // entries, so it would already be changed if "b" were only found unusable at its own rename.
    fs::create_directories(dir / "b" / "child");
    const std::vector<AtomicFileSet::Entry> entries{{"a", "new a"}, {"b", "new b"}};
    std::string error;
    EXPECT_FALSE(AtomicFileSet::Commit(dir.path(), entries, &error));
    EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
    EXPECT_EQ(StorageTempDir::Read(dir / "a"), "old a");
    EXPECT_TRUE(Leftovers(dir.path()).empty());
}

// What a kill leaves at each point of a commit of "a" and "b", and what the next start must make of it.
TEST(AtomicFileSetTest, RecoveryAfterAKillYieldsOneWholeGeneration) {
    // `crash` adds its files on top of "old a" and "old b"; `a` and `b` are the contents expected
    // after Recover, and `logsError` tells whether it must report at least one error.
    struct Case {
        const char* name;
        std::function<void(const StorageTempDir&)> crash;
        const char* a;
        const char* b;
        bool logsError;
    };
    const std::vector<Case> cases{
        {"while staging: no record, the staged files are dropped",
         [](const StorageTempDir& d) {
             d.Put("a.next", "new a");
             d.Put("b.next", "new");  // cut short
         },
         "old a", "old b", false},
        {"after the record: every staged file goes in",
         [](const StorageTempDir& d) {
             d.Put("a.next", "new a");
             d.Put("b.next", "new b");
             d.Put(".commit", RecordOf({{"a", "new a"}, {"b", "new b"}}));
         },
         "new a", "new b", false},
        {"between two renames: the rest goes in",
         [](const StorageTempDir& d) {
             // "a" has already been renamed, so it has no staged file. Recovery must take that as
             // done and log no error.
             d.Put("a", "new a");
             d.Put("b.next", "new b");
             d.Put(".commit", RecordOf({{"a", "new a"}, {"b", "new b"}}));
         },
         "new a", "new b", false},
        {"a staged file that does not match its record stays out",
         [](const StorageTempDir& d) {
             d.Put("a.next", "new a");
             // Eight bytes where the record says five, with another checksum. Files are judged one
             // by one: "a" still goes in while "b" keeps its old content.
             d.Put("b.next", "tampered");
             d.Put(".commit", RecordOf({{"a", "new a"}, {"b", "new b"}}));
         },
         "new a", "old b", true},
        {"an unreadable record is dropped with the staged files",
         [](const StorageTempDir& d) {
             d.Put("a.next", "new a");
             // The JSON breaks off inside an entry, so nothing in it can be used and "a.next" is
             // dropped as if there were no record.
             d.Put(".commit", "{\"files\": [{\"name\": \"../escape\"");
         },
         "old a", "old b", true},
        {"a record naming a file outside the folder is refused",
         [](const StorageTempDir& d) {
             // The staged file lies inside the folder, but its recorded name would place it in the
             // parent, which the last check of the loop looks at.
             d.Put("x.next", "new x");
             d.Put(".commit", RecordOf({{"../x", "new x"}}));
         },
         "old a", "old b", true},
    };
    for (const Case& c : cases) {
        StorageTempDir dir;
        dir.Put("a", "old a");
        dir.Put("b", "old b");
        c.crash(dir);
        // Must exist before Recover runs, so that the errors it logs are counted.
        LogCapture log;
        AtomicFileSet::Recover(dir.path());
        EXPECT_EQ(StorageTempDir::Read(dir / "a"), c.a) << c.name;
        EXPECT_EQ(StorageTempDir::Read(dir / "b"), c.b) << c.name;
        EXPECT_TRUE(Leftovers(dir.path()).empty()) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error) > 0, c.logsError) << c.name;
        EXPECT_FALSE(fs::exists(dir.path().parent_path() / "x")) << c.name;
    }
}

}  // namespace
