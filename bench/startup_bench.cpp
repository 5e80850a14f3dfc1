// Cold start of the game: a fresh process with a fresh data directory runs tests/scripts/first_frame.txt
// (one frame, then quit), headless and, when a display is set, in a window. The time per iteration
// is process start to exit; `firstFrame_ms` is the game's own "First frame N ms after launch" log
// line, launch to the first frame that takes input.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The logged first-frame time, or a negative value when the line is missing.
double FirstFrameMs(const fs::path& log) {
    std::ifstream in(log);
    std::string line;
    const std::string marker = "First frame ";
    double ms = -1.0;
    while (std::getline(in, line))
        if (auto at = line.find(marker); at != std::string::npos) ms = std::atof(line.c_str() + at + marker.size());
    return ms;
}

// One run of the game; false when it could not start or did not exit cleanly.
bool RunOnce(bool headless, const fs::path& dataDir) {
    std::vector<std::string> args = {MV_GAME_BINARY, "--scene", "Game", "--seed", "1", "--data-dir", dataDir.string(),
                                     "--script", MV_SOURCE_DIR "/tests/scripts/first_frame.txt"};
    if (headless) args.push_back("--headless");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ColdStart(benchmark::State& state, bool headless) {
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb for the windowed start)");
        return;
    }
    const fs::path root = fs::temp_directory_path() / ("mv-startup-bench-" + std::to_string(::getpid()));
    double firstFrame = 0.0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dir = root / std::to_string(runs);
        std::error_code ec;
        fs::remove_all(dir, ec);
        state.ResumeTiming();
        if (!RunOnce(headless, dir)) {
            state.SkipWithError("the game did not run its first frame and quit cleanly");
            break;
        }
        state.PauseTiming();
        firstFrame += FirstFrameMs(dir / "merge-vanguard.log");
        ++runs;
        state.ResumeTiming();
    }
    if (runs > 0) state.counters["firstFrame_ms"] = firstFrame / runs;
    std::error_code ec;
    fs::remove_all(root, ec);
}

void BM_ColdStartHeadless(benchmark::State& state) { ColdStart(state, true); }
BENCHMARK(BM_ColdStartHeadless)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ColdStartWindowed(benchmark::State& state) { ColdStart(state, false); }
BENCHMARK(BM_ColdStartWindowed)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
