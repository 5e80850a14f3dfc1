#pragma once

#include <string>
#include <vector>

namespace Quorix::Framework {

// Every settings-asset type the program uses, so start-up can check all of them at once instead of a
// screen failing later on an empty instance.
class AssetSingletonRegistry {
public:
    // Loads the asset if it is not loaded yet; false with the reason when it is missing or malformed.
    using Validate = bool (*)(std::string& error);

    static bool Register(std::string resourcePath, Validate validate);

    // Loads every registered asset; returns one line per asset that is missing or malformed (file and
    // reason), each also logged as an error. The application stops when the list is not empty.
    static std::vector<std::string> ValidateAll();
};

}  // namespace Quorix::Framework
