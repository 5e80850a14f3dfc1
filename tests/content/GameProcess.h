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

// Starts the game without waiting for it, its output thrown away; the process id.
pid_t StartGame(const std::filesystem::path& workDir, const std::vector<std::string>& args);
// Waits up to `seconds` for the started game to end: its exit code, or -1 when it was killed by a
// signal or did not end in time (it is then killed).
int WaitGame(pid_t pid, double seconds);
