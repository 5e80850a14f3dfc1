/*
 * Keeps one process-wide list of settings assets, each a path with two function pointers, filled
 * by Register and walked by the other calls. Checking a text goes to the entry with that path;
 * validation runs through them all.
 */
#include "framework/singleton/AssetSingletonRegistry.h"

#include <algorithm>
#include <utility>

namespace Quorix::Framework {
namespace {

struct Entry {
    std::string resourcePath;
    AssetSingletonRegistry::Validate validate;
    AssetSingletonRegistry::Check check;
};

std::vector<Entry>& Entries() {
    // Built on the first call, so a Register made from another file's static initialiser still
    // finds a constructed list.
    static std::vector<Entry> s_entries;
    return s_entries;
}

}  // namespace

bool AssetSingletonRegistry::Register(std::string resourcePath, Validate validate, Check check) {
    Entries().push_back({std::move(resourcePath), validate, check});
    // The constant result lets a static bool's initialiser make the call.
    return true;
}

std::vector<std::string> AssetSingletonRegistry::resourcePaths() {
    std::vector<std::string> paths;
    for (const Entry& entry : Entries()) paths.push_back(entry.resourcePath);
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool AssetSingletonRegistry::CheckText(const std::string& resourcePath, const std::string& text,
                                       std::string& error) {
    for (const Entry& entry : Entries())
        if (entry.resourcePath == resourcePath) return entry.check(text, error);
    error = resourcePath + ": no such settings asset";
    return false;
}

std::vector<std::string> AssetSingletonRegistry::ValidateAll() {
    // Registration runs in static-initialisation order, which varies; the report should not.
    std::vector<Entry> entries = Entries();
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.resourcePath < b.resourcePath; });
    std::vector<std::string> errors;
    for (const Entry& entry : entries) entry.validate(errors);
    return errors;
}

}  // namespace Quorix::Framework
