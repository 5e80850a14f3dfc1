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

    static bool Register(std::string resourcePath, Validate validate);

    // Loads every registered asset; returns one line per problem (file and reason), each also logged
    // as an error. The application stops when the list is not empty.
    static std::vector<std::string> ValidateAll();
};

}  // namespace Quorix::Framework
