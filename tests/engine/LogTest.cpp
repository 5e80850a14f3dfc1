#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StorageTempDir.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using Engine::Log;
using Engine::LogCapture;
using Engine::LogLevel;

std::vector<std::string> Texts(const LogCapture& log) {
    std::vector<std::string> texts;
    for (const auto& line : log.lines()) texts.push_back(line.text);
    return texts;
}

// A broken file that repeats one error per entry must not write a line per entry.
TEST(LogTest, LinesThatDifferOnlyInTheirNumbersAreShownFiveTimesThenSummedUp) {
    LogCapture log;
    for (int i = 0; i < 100000; ++i) Log::Error("slot " + std::to_string(i) + " is broken");
    Log::Info("done");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"slot 0 is broken", "slot 1 is broken", "slot 2 is broken",
                                                    "slot 3 is broken", "slot 4 is broken",
                                                    "(99995 more lines like \"slot # is broken\" left out)",
                                                    "done"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 6);

    // Different lines, or the same text at another level, are no repeat.
    log.Clear();
    for (int i = 0; i < 3; ++i) {
        Log::Warning("a");
        Log::Error("a");
    }
    EXPECT_EQ(log.lines().size(), 6u);
}

TEST(LogTest, TheLogFileIsRotatedPastFourMegabytes) {
    StorageTempDir dir;
    const fs::path path = dir / "game.log";
    ASSERT_TRUE(Log::OpenFile(path.string()));
    {
        LogCapture quiet;
        // Distinct words, so no line counts as a repeat of the one before.
        std::string line(200, 'x');
        for (int i = 0; i < 30000; ++i) {
            for (int k = 0, n = i; k < 4; ++k, n /= 26) line[std::size_t(k)] = char('a' + n % 26);
            Log::Info(line);
        }
    }
    Log::CloseFile();
    ASSERT_TRUE(fs::exists(fs::path(path.string() + ".1")));
    EXPECT_LE(fs::file_size(path.string() + ".1"), 4u * 1024 * 1024 + 512);
    EXPECT_LT(fs::file_size(path), 4u * 1024 * 1024);
    EXPECT_GT(fs::file_size(path), 0u);
}

}  // namespace
