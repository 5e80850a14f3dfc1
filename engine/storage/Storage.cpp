/*
 * Chooses the data directory, creates it, and opens the log and lock files inside it. The chosen
 * path sits in one static string, filled by the override or, failing that, by the default on the
 * first request. The log and the lock both ask for that path when they are called, so an override
 * has to come before them to take effect.
 */
#include "engine/storage/Storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Empty until a path is chosen; after that it stays set, even if the directory could not be
// created.
std::optional<std::string> s_path;

std::string HomeDirectory() {
    // A HOME that is set but empty counts as unset. The user database comes next, and the working
    // directory is the last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return ".";
}

std::string DefaultPath() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base = xdg && xdg[0] == '/'
                                     ? std::filesystem::path(xdg)
                                     : std::filesystem::path(HomeDirectory()) / ".local/share";
    return (base / Storage::kFolderName).string();
}

bool EnsureDirectory(const std::string& dir) {
    std::error_code created, probed;
    std::filesystem::create_directories(dir, created);
    // This check decides the result, not create_directories, which returns false for a directory
    // that already exists. `created` only supplies the wording of the error.
    if (std::filesystem::is_directory(dir, probed)) return true;
    Log::Error("Storage: cannot create data directory " + dir + (created ? ": " + created.message() : ""));
    return false;
}

}  // namespace

const std::string& Storage::persistentDataPath() {
    if (!s_path) {
        s_path = DefaultPath();
        EnsureDirectory(*s_path);
    }
    return *s_path;
}

bool Storage::SetPersistentDataPath(const std::string& dir) {
    s_path = dir.empty() ? DefaultPath() : dir;
    return EnsureDirectory(*s_path);
}

bool Storage::OpenLogFile() {
    std::string path = (std::filesystem::path(persistentDataPath()) / kLogFileName).string();
    if (Log::OpenFile(path)) return true;
    Log::Error("Storage: cannot open log file " + path);
    return false;
}

bool Storage::LockDataDirectory(std::string& error) {
    static int s_lockFd = -1;
    // flock treats a second open of the file as a rival even within one process, so a repeated
    // call must stop here or it would be refused by its own lock.
    if (s_lockFd >= 0) return true;
    const std::string dir = persistentDataPath();
    const std::string path = (std::filesystem::path(dir) / kLockFileName).string();
    // O_NONBLOCK so a FIFO planted at the name cannot hold the start; flock is released by the kernel
    // however the process ends.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = "cannot use the data folder " + dir + ": cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "cannot use the data folder " + dir + ": " + path + " is not a regular file";
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int err = errno;
        ::close(fd);
        error = err == EWOULDBLOCK ? "the data folder " + dir + " is in use by another running copy of the game"
                                   : "cannot lock the data folder " + dir + ": " + std::strerror(err);
        return false;
    }
    // The descriptor is kept open on purpose: closing it would release the lock.
    s_lockFd = fd;
    return true;
}

}  // namespace Engine
