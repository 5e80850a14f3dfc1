/*
 * Starts the game as a child process, either in the background with its output dropped or to its
 * end with the output collected. Both ways share the same exec step. A process started in the
 * background has to be waited for by its caller, which also reaps it.
 */
#include "GameProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <thread>

namespace {

// In the child: runs the game in `workDir` with its output on `outputFd`. Never returns.
[[noreturn]] void ExecGame(const std::filesystem::path& workDir, const std::vector<std::string>& args, int outputFd) {
    dup2(outputFd, STDOUT_FILENO);
    dup2(outputFd, STDERR_FILENO);
    // _exit skips the exit handlers and buffered output that the child copied from the test
    // process.
    if (chdir(workDir.c_str()) != 0) _exit(127);
    std::vector<char*> argv;
    std::string binary = MV_GAME_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
}

}  // namespace

pid_t StartGame(const std::filesystem::path& workDir, const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) ExecGame(workDir, args, open("/dev/null", O_WRONLY));
    return pid;
}

int WaitGame(pid_t pid, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed child still has to be reaped, or it would stay as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

GameRun RunGame(const std::filesystem::path& workDir, const std::vector<std::string>& args) {
    // fork/exec with an argument vector: paths with spaces need no quoting and no shell is involved.
    int pipeFds[2];
    GameRun run;
    if (pipe(pipeFds) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        ExecGame(workDir, args, pipeFds[1]);
    }
    // While the parent holds this end open, the read loop below never sees the end of the output.
    close(pipeFds[1]);
    std::array<char, 4096> buf;
    // The output is drained before the wait, because a child blocked on a full pipe would never
    // exit.
    for (ssize_t n; (n = read(pipeFds[0], buf.data(), buf.size())) > 0;) run.output.append(buf.data(), std::size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
