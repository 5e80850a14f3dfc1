#pragma once

#include <string>
#include <vector>

namespace Quorix::Framework {

// Every settings-asset type the program uses, so start-up can check all of them at once instead of a
// screen failing later on an empty instance.
class AssetSingletonRegistry {
public:
    // Loads the asset if it is not loaded yet and adds one line (file and reason, already logged) for
    // each problem: missing, malformed, or a number out of its range.
    using Validate = void (*)(std::vector<std::string>& errors);
    // Reads a document as the asset's loader does, without keeping it; false with the reason.
    using Check = bool (*)(const std::string& text, std::string& error);

    static bool Register(std::string resourcePath, Validate validate, Check check);

    // Loads every registered asset; returns one line per problem (file and reason), each also logged
    // as an error. The application stops when the list is not empty.
    static std::vector<std::string> ValidateAll();

    // Every registered asset's resource path, sorted.
    static std::vector<std::string> resourcePaths();
    // Reads `text` as the asset at `resourcePath` would be read; false with the reason when it would
    // be refused (or no such asset is registered). For the fuzz targets.
    static bool CheckText(const std::string& resourcePath, const std::string& text, std::string& error);
};

}  // namespace Quorix::Framework
