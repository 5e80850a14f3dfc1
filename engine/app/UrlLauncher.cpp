#include "engine/app/UrlLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace Engine {

bool UrlLauncher::Open(std::string url, std::string& error) {
    // posix_spawn with an argv, never a shell: the URL cannot be read as a command.
    char launcher[] = "xdg-open";
    char* argv[] = {launcher, url.data(), nullptr};
    pid_t pid = 0;
    int err = ::posix_spawnp(&pid, launcher, nullptr, nullptr, argv, environ);
    if (err != 0) {
        error = std::string("cannot start xdg-open: ") + std::strerror(err);
        return false;
    }
    // Reap the launcher off the main thread so it never lingers as a zombie.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace Engine
