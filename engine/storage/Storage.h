#pragma once

#include <string>

namespace Engine {

// The folder that outlives a session: preferences, saves and the log file live there. It is
// $XDG_DATA_HOME/merge-vanguard, else ~/.local/share/merge-vanguard, unless the --data-dir flag
// overrides it. Main thread only.
class Storage {
public:
    static constexpr const char* kFolderName = "merge-vanguard";
    static constexpr const char* kLogFileName = "merge-vanguard.log";

    // The data directory, created on first use when missing.
    static const std::string& persistentDataPath();

    // Overrides the data directory and creates it; an empty `dir` goes back to the default location.
    // False (and an error line) when the directory cannot be created; the path is used regardless so
    // saves fail loudly instead of landing somewhere unexpected.
    static bool SetPersistentDataPath(const std::string& dir);

    // Appends the engine log to "merge-vanguard.log" in the data directory.
    static bool OpenLogFile();

    // Takes the data directory for this process ("merge-vanguard.lock" in it, held until the process
    // ends, a kill included), so two copies of the game never write the same saves. False with the
    // reason when another process holds it or the lock file cannot be used.
    static bool LockDataDirectory(std::string& error);
    static constexpr const char* kLockFileName = "merge-vanguard.lock";
};

}  // namespace Engine
