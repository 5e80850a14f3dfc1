#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Replaces a file so that a crash, a full disk or a failed write never leaves it half written: the bytes
// go to "<path>.tmp" in the same folder, are flushed to disk, then renamed over the old file. The forms
// taking a C string build no path objects, so a save in the middle of a frame allocates nothing.
class AtomicFile {
public:
    // True when `path` now holds `bytes`. On false the old file is untouched, the temporary file is gone
    // and `error` (when given) says why. Never throws for I/O failures.
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr) {
        return Write(path.c_str(), bytes, error);
    }
    static bool Write(const char* path, std::string_view bytes, std::string* error = nullptr);

    // Writes `bytes` to `path` in place (no rename) and flushes them to disk; whatever was at `path`
    // is replaced. On false nothing is left at `path`. The step before a rename, for AtomicFileSet.
    static bool WriteFlushed(const std::filesystem::path& path, std::string_view bytes,
                             std::string* error = nullptr) {
        return WriteFlushed(path.c_str(), bytes, error);
    }
    static bool WriteFlushed(const char* path, std::string_view bytes, std::string* error = nullptr);

    // Makes renames inside `dir` durable. Best effort: some file systems refuse fsync on a directory,
    // and the data is already safe in either the old or the new file.
    static void SyncDirectory(const std::filesystem::path& dir) { SyncDirectory(dir.c_str()); }
    static void SyncDirectory(const char* dir);

    // The temporary file Write uses for `path`. A fixed name (not a random one) so a save interrupted by a
    // crash leaves no growing pile of orphans: the next save simply reuses it.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);
    static constexpr const char* kTempSuffix = ".tmp";
};

}  // namespace Engine
