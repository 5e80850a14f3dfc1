#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Whole-file reads for data the game loads (preferences, resources).
class File {
public:
    // The file's bytes, or nullopt with the reason in `error` when it is missing, not a regular file or
    // unreadable.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path,
                                              std::string* error = nullptr);
};

}  // namespace Engine
