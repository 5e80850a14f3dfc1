#include "GameProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>

GameRun RunGame(const std::filesystem::path& workDir, const std::vector<std::string>& args) {
    // fork/exec with an argument vector: paths with spaces need no quoting and no shell is involved.
    int pipeFds[2];
    GameRun run;
    if (pipe(pipeFds) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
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
    close(pipeFds[1]);
    std::array<char, 4096> buf;
    for (ssize_t n; (n = read(pipeFds[0], buf.data(), buf.size())) > 0;) run.output.append(buf.data(), std::size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void WriteBlock(const std::filesystem::path& dataDir, const std::string& name, const nlohmann::json& fields) {
    std::filesystem::create_directories(dataDir / "Quorix.Framework");
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(fields);
    std::ofstream(dataDir / "Quorix.Framework" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
