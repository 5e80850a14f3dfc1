#pragma once

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Runs the game executable headless with a script in a fresh working folder and data directory.
struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

inline std::filesystem::path FreshFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("mv-e2e-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

GameRun RunGame(const std::filesystem::path& workDir, const std::vector<std::string>& args);

// Writes a data block file the game reads at start: its fields as the block files hold them.
void WriteBlock(const std::filesystem::path& dataDir, const std::string& name, const nlohmann::json& fields);
