#include "framework/data/QDataHelper.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"

namespace Quorix::Framework {

namespace fs = std::filesystem;

fs::path QDataHelper::rootFolderPath() { return fs::path(Engine::Storage::persistentDataPath()) / s_rootFolder; }

fs::path QDataHelper::FilePath(std::string_view fileName) { return rootFolderPath() / fs::path(fileName); }

bool QDataHelper::WriteFile(std::string_view fileName, std::string_view bytes) {
    const fs::path folder = rootFolderPath();
    std::error_code created, probed;
    fs::create_directories(folder, created);
    if (!fs::is_directory(folder, probed)) {
        ReportSaveFailure(fileName,
                          "cannot create folder " + folder.string() + (created ? ": " + created.message() : ""));
        return false;
    }
    std::string reason;
    if (Engine::AtomicFile::Write(FilePath(fileName), bytes, &reason)) return true;
    ReportSaveFailure(fileName, reason);
    return false;
}

std::optional<std::string> QDataHelper::ReadFile(std::string_view fileName) {
    const fs::path path = FilePath(fileName);
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;  // first start, or deleted
    std::string reason;
    std::optional<std::string> bytes = Engine::File::ReadAll(path, &reason);
    if (!bytes) ReportUnreadable(fileName, reason);
    return bytes;
}

void QDataHelper::ReportSaveFailure(std::string_view fileName, std::string_view reason) {
    Engine::Log::Error("QDataHelper: cannot save block " + std::string(fileName) + ": " + std::string(reason) +
                       "; the previous save is kept");
}

void QDataHelper::ReportUnreadable(std::string_view fileName, std::string_view reason) {
    Engine::Log::Error("QDataHelper: cannot read block " + std::string(fileName) + " from " +
                       FilePath(fileName).string() + ": " + std::string(reason) +
                       "; the block starts from its defaults");
}

void QDataHelper::Delete(std::string_view fileName) {
    std::error_code ec;
    fs::remove(FilePath(fileName), ec);
    if (ec) Engine::Log::Warning("QDataHelper: cannot delete block " + std::string(fileName) + ": " + ec.message());
}

void QDataHelper::DeleteAll() {
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Save();
    std::error_code ec;
    for (fs::directory_iterator it(rootFolderPath(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (it->is_directory(entryError)) continue;
        if (!fs::remove(it->path(), entryError) && entryError)
            Engine::Log::Warning("QDataHelper: cannot delete " + it->path().string() + ": " + entryError.message());
    }
}

}  // namespace Quorix::Framework
