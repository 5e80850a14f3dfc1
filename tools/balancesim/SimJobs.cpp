/*
 * Forks one child per job, lets it leave its bytes in a file named after the job's index, and
 * reads the files back by index once all children have ended. The parent tracks live children in a
 * map from process id to job. A failure message stops new starts, but children already running are
 * still waited for. Only after the folder is removed does the message become an exception.
 */
#include "tools/balancesim/SimJobs.h"

#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace Tools {

namespace fs = std::filesystem;

namespace {

// Results go through files rather than pipes: a child never blocks on a parent busy elsewhere.
fs::path ResultFolder() {
    // Run asks for this once, before forking, and hands the path on: the process id is part of the
    // name, so a child asking for itself would get another folder.
    std::error_code ec;
    const fs::path memory = "/dev/shm";
    return (fs::is_directory(memory, ec) ? memory : fs::temp_directory_path()) /
           ("mv-balance-jobs-" + std::to_string(::getpid()));
}

fs::path ResultFile(const fs::path& folder, int job) { return folder / ("job-" + std::to_string(job)); }

// A child that came back from here would carry on in Run's loop and fork jobs of its own.
[[noreturn]] void RunChild(const SimJobs::Job& job, int index, const fs::path& file) {
    // A worker whose parent was stopped stops too rather than fighting on for nobody.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent puts this number in its message: 3 is a failed output stream, 4 an exception from
    // the job.
    int status = 0;
    try {
        const std::string bytes = job(index);
        std::ofstream out(file, std::ios::binary);
        out << bytes;
        status = out ? 0 : 3;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mv-balance-sim: job %d: %s\n", index, e.what());
        status = 4;
    }
    std::fflush(nullptr);
    // The parent's state (and its temporary folder) belongs to the parent: no exit handlers here.
    ::_exit(status);
}

}  // namespace

// The affinity mask comes first because it can be narrower than the number of cores online.
int SimJobs::AvailableCores() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return int(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
}

std::vector<std::string> SimJobs::Run(int count, int processes, const Job& job, const Progress& progress) {
    const fs::path folder = ResultFolder();
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    std::map<pid_t, int> running;
    std::string failure;
    int next = 0;
    int done = 0;
    while (done < count) {
        // Tops the pool up after each child that ends. A `processes` below 1 counts as 1, as
        // otherwise nothing would ever start.
        while (failure.empty() && next < count && int(running.size()) < std::max(1, processes)) {
            // The child inherits unwritten stdio buffers and flushes them itself, so text left
            // here would be printed twice.
            std::fflush(nullptr);
            const pid_t pid = ::fork();
            if (pid < 0) {
                failure = "cannot start a worker process";
                break;
            }
            if (pid == 0) RunChild(job, next, ResultFile(folder, next));
            running[pid] = next++;
        }
        if (running.empty()) break;
        int status = 0;
        // Waits for any child of this process, so one started elsewhere would be reaped here as
        // well and then ignored.
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid < 0) {
            failure = "lost the worker processes";
            break;
        }
        const auto it = running.find(pid);
        if (it == running.end()) continue;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            failure = "job " + std::to_string(it->second) + " failed (" +
                      (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                           : "status " + std::to_string(WEXITSTATUS(status))) +
                      ")";
        running.erase(it);
        ++done;
        if (progress && failure.empty()) progress(done, count);
    }
    for (const auto& [pid, index] : running) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    std::vector<std::string> results;
    if (failure.empty()) {
        for (int i = 0; i < count; ++i) {
            std::ifstream in(ResultFile(folder, i), std::ios::binary);
            results.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    fs::remove_all(folder, ec);
    if (!failure.empty()) throw std::runtime_error(failure);
    return results;
}

}  // namespace Tools
