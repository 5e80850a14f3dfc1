#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Replaces a file so that a crash, a full disk or a failed write never leaves it half written: the bytes
// go to "<path>.tmp" in the same folder, are flushed to disk, then renamed over the old file.
class AtomicFile {
public:
    // True when `path` now holds `bytes`. On false the old file is untouched, the temporary file is gone
    // and `error` (when given) says why. Never throws for I/O failures.
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr);

    // The temporary file Write uses for `path`. A fixed name (not a random one) so a save interrupted by a
    // crash leaves no growing pile of orphans: the next save simply reuses it.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);
};

}  // namespace Engine
