/*
 * Finds, reads and deletes block files under one root folder, and logs what went wrong with them.
 * Load in the header calls ReadFile first and decodes only if bytes come back; the two Report
 * methods then turn a decoding result into log lines. File system calls here take an error_code,
 * so their failures become an outcome, a message or a log line.
 */
#include "framework/data/QDataHelper.h"

#include <sys/stat.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"

namespace Quorix::Framework {

namespace fs = std::filesystem;

const fs::path& QDataHelper::rootFolderPath() {
    // Built again only when the data folder moves, so a commit in the middle of a battle builds no path.
    static std::string s_dataPath;
    static fs::path s_root;
    const std::string& dataPath = Engine::Storage::persistentDataPath();
    // The empty test makes the first call build the path even if the data path is itself empty and
    // so equals s_dataPath.
    if (s_root.empty() || dataPath != s_dataPath) {
        s_dataPath = dataPath;
        s_root = fs::path(dataPath) / s_rootFolder;
    }
    return s_root;
}

// The name must be relative: joining an absolute path would drop the root folder.
fs::path QDataHelper::FilePath(std::string_view fileName) { return rootFolderPath() / fs::path(fileName); }

bool QDataHelper::EnsureRootFolder(std::string& error) {
    const fs::path& folder = rootFolderPath();
    struct stat st {};
    // The usual case ends here with one system call; stat follows links, so a link to a folder
    // counts.
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    std::error_code created, probed;
    fs::create_directories(folder, created);
    // The folder's presence decides, not the result of creating it, so one made meanwhile by
    // someone else is still accepted.
    if (fs::is_directory(folder, probed)) return true;
    error = "cannot create folder " + folder.string() + (created ? ": " + created.message() : "");
    return false;
}

std::optional<std::string> QDataHelper::ReadFile(std::string_view fileName, LoadOutcome& outcome) {
    const fs::path path = FilePath(fileName);
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    std::string reason;
    std::optional<std::string> bytes;
    // Must be tested before `exists`, which is also false when the check itself failed; otherwise
    // a denied folder would pass for a missing file.
    if (ec) {
        reason = ec.message();
    } else if (!exists) {
        outcome = LoadOutcome::Missing;  // first start, or deleted
        return std::nullopt;
    } else {
        bytes = Engine::File::ReadAll(path, &reason);
    }
    if (!bytes) {
        // Not the file's contents but the way to them failed: the player's progress may well be
        // intact in there, so it must not be replaced by defaults at the next save.
        outcome = LoadOutcome::Untouchable;
        Engine::Log::Error("QDataHelper: cannot read block " + std::string(fileName) + " from " + path.string() +
                           ": " + reason + "; the file is left as it is and the block is not saved in this run");
    }
    // On success `outcome` is left unset, since only Load can tell Clean, Repaired and Corrupt
    // apart after decoding.
    return bytes;
}

void QDataHelper::ReportUnreadable(std::string_view fileName, std::string_view reason) {
    Engine::Log::Error("QDataHelper: cannot read block " + std::string(fileName) + " from " +
                       FilePath(fileName).string() + ": " + std::string(reason) +
                       "; the block starts from its defaults");
}

void QDataHelper::ReportIssues(std::string_view fileName, const FieldIssues& issues) {
    for (const FieldError& error : issues.kept())
        Engine::Log::Error("QDataHelper: block " + std::string(fileName) + ": " + error.what() +
                           "; it takes its default");
    // With 12 issues counted and 10 kept, ten lines are logged above and this one reports 2 more.
    if (issues.count() > issues.kept().size())
        Engine::Log::Error("QDataHelper: block " + std::string(fileName) + ": " +
                           std::to_string(issues.count() - issues.kept().size()) +
                           " more fields did not decode and take their defaults");
}

void QDataHelper::Delete(std::string_view fileName) {
    std::error_code ec;
    fs::remove(FilePath(fileName), ec);
    // Removing a file that does not exist sets no error, so it stays silent.
    if (ec) Engine::Log::Warning("QDataHelper: cannot delete block " + std::string(fileName) + ": " + ec.message());
}

void QDataHelper::DeleteAll() {
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Save();
    std::error_code ec;
    // If the folder cannot be opened, `ec` is set and the loop body never runs; a failed step also
    // ends the loop.
    for (fs::directory_iterator it(rootFolderPath(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (it->is_directory(entryError)) continue;
        // Uses its own error code, so one file that cannot be deleted does not stop the rest.
        if (!fs::remove(it->path(), entryError) && entryError)
            Engine::Log::Warning("QDataHelper: cannot delete " + it->path().string() + ": " + entryError.message());
    }
}

}  // namespace Quorix::Framework
