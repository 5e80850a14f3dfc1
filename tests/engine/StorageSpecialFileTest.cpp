#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "StorageTempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"

namespace {

namespace fs = std::filesystem;

// Runs `action` in a child process: true when it finished (with status 0) within two seconds, so a
// call that blocks for ever fails the test instead of hanging it.
bool FinishesPromptly(const std::function<bool()>& action) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(action() ? 0 : 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A FIFO where the game expects one of its files: each open is refused at once instead of waiting
// for a writer or reader that never comes.
TEST(StorageSpecialFileTest, AFifoInPlaceOfAFileIsRefusedWithoutBlocking) {
    struct Case {
        const char* name;
        const char* file;
        std::function<bool(const fs::path& dir, const fs::path& fifo)> refused;
    };
    const std::vector<Case> cases{
        {"read", "save",
         [](const fs::path&, const fs::path& fifo) {
             std::string error;
             return !Engine::File::ReadAll(fifo, &error) && error == "not a regular file";
         }},
        {"preferences", Engine::PlayerPrefs::kFileName,
         [](const fs::path& dir, const fs::path&) {
             Engine::LogCapture log;
             Engine::Storage::SetPersistentDataPath(dir.string());
             return Engine::PlayerPrefs::GetInt("count", 7) == 7 && log.Contains("not a regular file");
         }},
        {"log", Engine::Storage::kLogFileName,
         [](const fs::path& dir, const fs::path&) {
             Engine::LogCapture log;
             Engine::Storage::SetPersistentDataPath(dir.string());
             return !Engine::Storage::OpenLogFile();
         }},
        {"temporary file of a save", "save.tmp",
         [](const fs::path& dir, const fs::path&) {
             std::string error;
             return !Engine::AtomicFile::Write(dir / "save", "bytes", &error);
         }},
        {"lock", Engine::Storage::kLockFileName,
         [](const fs::path& dir, const fs::path&) {
             Engine::Storage::SetPersistentDataPath(dir.string());
             std::string error;
             return !Engine::Storage::LockDataDirectory(error) &&
                    error.find("is not a regular file") != std::string::npos;
         }},
    };
    for (const Case& c : cases) {
        StorageTempDir dir;
        const fs::path fifo = dir / c.file;
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << c.name;
        EXPECT_TRUE(FinishesPromptly([&] { return c.refused(dir.path(), fifo); })) << c.name;
    }
}

TEST(StorageSpecialFileTest, ASecondLockOfTheDataFolderIsRefusedWhileTheFirstHoldsIt) {
    StorageTempDir dir;
    Engine::Storage::SetPersistentDataPath(dir.path().string());
    // The first holder is another process, as a second copy of the game would see it.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        std::string error;
        const char ok = Engine::Storage::LockDataDirectory(error) ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, 'y');
    std::string error;
    EXPECT_FALSE(Engine::Storage::LockDataDirectory(error));
    EXPECT_NE(error.find("is in use by another running copy of the game"), std::string::npos) << error;

    ::kill(holder, SIGKILL);  // a killed holder frees the folder
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(Engine::Storage::LockDataDirectory(error)) << error;
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
