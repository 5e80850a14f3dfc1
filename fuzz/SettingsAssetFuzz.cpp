// Settings assets as a modded or damaged install may ship them: the first byte picks the asset, the
// rest is its JSON text, read exactly as the start-up check reads it.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "content/ContentRegistry.h"
#include "framework/singleton/AssetSingletonRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::QuietLog();
    // Registering the content links all of it, as the game does, so every settings asset the game
    // uses is registered too.
    static const std::vector<std::string> s_assets = [] {
        Content::RegisterAll();
        return Quorix::Framework::AssetSingletonRegistry::resourcePaths();
    }();
    Fuzz::Require(!s_assets.empty());
    if (size == 0) return 0;
    std::string error;
    Quorix::Framework::AssetSingletonRegistry::CheckText(s_assets[data[0] % s_assets.size()],
                                                         std::string(Fuzz::Text(data + 1, size - 1)), error);
    return 0;
}
