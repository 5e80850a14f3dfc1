#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// The command line of the game executable.
struct LaunchOptions {
    bool help = false;
    bool headless = false;
    std::string script;      // automation script to run
    std::string scene;       // scene to start in (default: the first of the build list)
    std::string dataDir;     // persistent-data directory override
    std::string assetsDir;   // assets root override
    std::string arena;       // units the scene "BattleArena" stages
    std::string server;      // base URL of the game server, overriding the service configuration's
    std::optional<std::uint64_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    float fixedDt = 1.f / 60.f;  // frame step of headless runs

    // A step of 0 (or one that rounds to 0 as a float) would never advance a scripted wait, and a
    // tiny one would take hours; above the upper bound the physics steps no longer keep up.
    static constexpr double kMinFixedDt = 0.001;
    static constexpr double kMaxFixedDt = 0.1;

    // False with a reason for an unknown flag, a missing value or a value that does not parse.
    bool Parse(int argc, char** argv, std::string& error);

    static std::string Usage();
    static std::string Help();
};

}  // namespace Engine
