/*
 * Checks that replacing one file leaves either the complete new bytes or the untouched old ones,
 * with no temporary file left over. The plain tests cover first write, replacement, empty content
 * and a stale temporary file. The parameterized test takes a FailureCase, lets its setup put an
 * obstacle in the file tree, and then expects Write to fail, to explain itself and to clean up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "StorageTempDir.h"
#include "engine/storage/AtomicFile.h"

namespace fs = std::filesystem;
using Engine::AtomicFile;

namespace {

// Looks at the path itself without following a symlink, so a link left at the temp path counts as
// existing. Errors go to `ec` and read as "not there" instead of throwing, which also covers a
// parent that is a regular file.
bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

TEST(AtomicFileTest, WritesAndReplacesLeavingNoTempFile) {
    StorageTempDir dir;
    const fs::path target = dir / "save.bin";
    // The explicit length keeps the bytes after the embedded NUL; without it the string would end
    // after "a".
    const std::string binary("a\0b\xff\n", 5);

    std::string error;
    ASSERT_TRUE(AtomicFile::Write(target, "first", &error)) << error;
    EXPECT_EQ(StorageTempDir::Read(target), "first");

    ASSERT_TRUE(AtomicFile::Write(target, binary, &error)) << error;
    EXPECT_EQ(StorageTempDir::Read(target), binary);

    ASSERT_TRUE(AtomicFile::Write(target, "", &error)) << error;
    EXPECT_EQ(StorageTempDir::Read(target), "");
    EXPECT_FALSE(Exists(AtomicFile::TempPathFor(target)));
}

TEST(AtomicFileTest, StaleTempFileFromACrashIsReplaced) {
    StorageTempDir dir;
    const fs::path target = dir.Put("save.json", "old");
    // Longer than the new content, so writing over it without truncating would leave its tail
    // behind "new".
    dir.Put(AtomicFile::TempPathFor(target).filename(), "half-written garbage that is longer");

    ASSERT_TRUE(AtomicFile::Write(target, "new"));
    EXPECT_EQ(StorageTempDir::Read(target), "new");
    EXPECT_FALSE(Exists(AtomicFile::TempPathFor(target)));
}

// `name` becomes the suffix of the generated test name, so it must be unique and made of letters
// and digits.
struct FailureCase {
    const char* name;
    // Builds the obstacle and returns the path to write.
    std::function<fs::path(const StorageTempDir&)> setup;
    bool tempIsTheObstacle;  // the obstacle sits at the temp path and is not ours to delete
};

class AtomicFileFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AtomicFileFailureTest, OldContentSurvivesAndTempIsGone) {
    StorageTempDir dir;
    const fs::path target = GetParam().setup(dir);
    // False when the target is a folder or its parent is a file. Only the cases with an "old save"
    // have content to compare afterwards.
    const bool hadFile = fs::is_regular_file(target);
    const std::string before = hadFile ? StorageTempDir::Read(target) : "";

    std::string error;
    EXPECT_FALSE(AtomicFile::Write(target, "replacement bytes", &error));
    EXPECT_FALSE(error.empty());
    // The message has to name the file that could not be saved, not just the system error.
    EXPECT_NE(error.find(target.filename().string()), std::string::npos) << error;
    if (hadFile) {
        EXPECT_EQ(StorageTempDir::Read(target), before);
    }
    if (!GetParam().tempIsTheObstacle) {
        EXPECT_FALSE(Exists(AtomicFile::TempPathFor(target)));
    }
}

// Tests run as root, which ignores permission bits, so failures are staged with the file tree itself.
INSTANTIATE_TEST_SUITE_P(
    Injected, AtomicFileFailureTest,
    ::testing::Values(FailureCase{"ParentIsARegularFile",
                                  [](const StorageTempDir& d) { return d.Put("blocker", "x") / "save.json"; },
                                  false},
                      FailureCase{"TempPathIsADirectory",
                                  [](const StorageTempDir& d) {
                                      fs::path target = d.Put("save.json", "old save");
                                      // The child makes the folder non-empty, so a plain remove of
                                      // a stale temp file cannot clear it away.
                                      fs::create_directories(AtomicFile::TempPathFor(target) / "child");
                                      return target;
                                  },
                                  true},
                      FailureCase{"TargetIsADirectory",
                                  [](const StorageTempDir& d) {
                                      // A file cannot be renamed over a folder, so the target
                                      // itself is the obstacle here and the temp path must end up
                                      // free.
                                      fs::create_directories(d / "save.json" / "child");
                                      return d / "save.json";
                                  },
                                  false},
                      FailureCase{"DiskFull",
                                  [](const StorageTempDir& d) {
                                      fs::path target = d.Put("save.json", "old save");
                                      // On Linux, /dev/full answers writes with "no space left on
                                      // device". The link sits at the temp path and must itself be
                                      // gone afterwards, while "old save" stays readable.
                                      fs::create_symlink("/dev/full", AtomicFile::TempPathFor(target));
                                      return target;
                                  },
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
