/*
 * Finds the assets folder and reads text or JSON from it by relative path. The root is worked out
 * on first use and kept in s_root until SetAssetsRoot replaces it. Both loaders go through Load,
 * which checks the path, tries the suffixes in order and logs failures, so callers only test for
 * an empty or discarded result.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/storage/File.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> s_root;

// Relative, no ".." step, no NUL: anything else could read outside the assets.
bool StaysInsideRoot(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        // Only a whole step counts: "a/../b" is refused while "a..b" passes.
        if (path.substr(0, slash) == "..") return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return true;
}

// An empty result on failure makes FindAssetsRoot go straight to the source tree.
fs::path ExecutableDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe.parent_path();
}

}  // namespace

fs::path Resources::FindAssetsRoot(const fs::path& exeDir) {
    std::error_code ec;
    if (!exeDir.empty()) {
        fs::path dir = exeDir;
        for (int up = 0; up <= 3; ++up, dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
            // The filesystem root is its own parent, so the climb ends there.
            if (dir == dir.parent_path()) break;
        }
    }
    return fs::path(MV_SOURCE_DIR "/assets");
}

const fs::path& Resources::assetsRoot() {
    if (!s_root) {
        // Stored even when the folder is missing, so the search and its error happen once rather
        // than on each load.
        s_root = FindAssetsRoot(ExecutableDirectory());
        std::error_code ec;
        if (!fs::is_directory(*s_root, ec))
            Log::Error("Resources: no assets folder found (tried " + s_root->string() + ")");
    }
    return *s_root;
}

bool Resources::SetAssetsRoot(const fs::path& dir) {
    if (dir.empty()) {
        s_root.reset();
        // Searches again right away; a failure shows up only in the log, as this branch returns
        // true regardless.
        assetsRoot();
        return true;
    }
    s_root = dir;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    Log::Error("Resources: assets folder " + dir.string() + " is not a directory");
    return false;
}

std::optional<std::string> Resources::Load(std::string_view path,
                                           std::initializer_list<std::string_view> suffixes) {
    if (!StaysInsideRoot(path)) {
        Log::Error("Resources: refusing \"" + std::string(path) + "\": not a path inside the assets folder");
        return std::nullopt;
    }
    const fs::path base = assetsRoot() / fs::path(path);
    for (std::string_view suffix : suffixes) {
        fs::path candidate = base;
        // Appends to the file name without a separator: "data/units" becomes "data/units.csv".
        candidate += suffix;
        std::error_code ec;
        if (!fs::is_regular_file(candidate, ec)) continue;
        std::string reason;
        if (std::optional<std::string> text = File::ReadAll(candidate, &reason)) return text;
        Log::Error("Resources: cannot read " + candidate.string() + ": " + reason);
        // A file that exists but cannot be read ends the search instead of falling through to
        // another extension.
        return std::nullopt;
    }
    Log::Warning("Resources: missing resource \"" + std::string(path) + "\" in " + assetsRoot().string());
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return Load(path, {"", ".txt", ".csv", ".json"});
}

nlohmann::json Resources::LoadJson(std::string_view path) {
    std::optional<std::string> text = Load(path, {"", ".json"});
    // Discarded is distinct from JSON null, so a file containing just null still counts as loaded.
    if (!text) return nlohmann::json(nlohmann::json::value_t::discarded);
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        // The parser's message carries the byte position, which is what a designer needs to fix it.
        Log::Error("Resources: malformed JSON in \"" + std::string(path) + "\": " + e.what());
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

}  // namespace Engine
