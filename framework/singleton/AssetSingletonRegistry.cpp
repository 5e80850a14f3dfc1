#include "framework/singleton/AssetSingletonRegistry.h"

#include <algorithm>
#include <utility>

namespace Quorix::Framework {
namespace {

struct Entry {
    std::string resourcePath;
    AssetSingletonRegistry::Validate validate;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> s_entries;
    return s_entries;
}

}  // namespace

bool AssetSingletonRegistry::Register(std::string resourcePath, Validate validate) {
    Entries().push_back({std::move(resourcePath), validate});
    return true;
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
