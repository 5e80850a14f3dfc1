#include "engine/storage/Storage.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"

namespace Engine {
namespace {

std::optional<std::string> s_path;

std::string HomeDirectory() {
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

}  // namespace Engine
