#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tools {

// Runs independent pieces of a simulation side by side, each in a child process of its own with a
// fresh world, and gives their results back in job order, so a report does not depend on how many
// processes ran it. Processes rather than threads: the game's state is process-wide (one scene, one
// generator, the saved blocks). Call it before any world exists in this process.
class SimJobs {
public:
    SimJobs() = delete;

    // Runs in the child; returns the job's result as bytes.
    using Job = std::function<std::string(int job)>;
    // Called as jobs finish: jobs done, jobs in all.
    using Progress = std::function<void(int done, int total)>;

    // Jobs 0 … count − 1 on at most `processes` children at a time. Throws std::runtime_error when a
    // child fails (its status is in the message; its own error lines went to stderr).
    static std::vector<std::string> Run(int count, int processes, const Job& job, const Progress& progress = {});
    // The cores this process may run on.
    static int AvailableCores();
};

}  // namespace Tools
