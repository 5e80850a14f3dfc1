#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Shipped data under the assets root, addressed by a relative path whose extension may be left off
// ("QuorixSdk/quorix-service" finds "QuorixSdk/quorix-service.txt"). A missing resource gives an empty
// result and a warning; a path reaching outside the root is refused with an error. Main thread only.
class Resources {
public:
    // Tries the path as given, then with ".txt", ".csv" and ".json" appended.
    static std::optional<std::string> LoadText(std::string_view path);
    // Tries the path as given, then with ".json" appended. A missing or malformed document gives a
    // discarded value (check is_discarded()) and a logged line naming the file.
    static nlohmann::json LoadJson(std::string_view path);

    // The --assets flag; an empty `dir` goes back to finding the root automatically. False (and an
    // error line) when `dir` is not a directory; it is used regardless.
    static bool SetAssetsRoot(const std::filesystem::path& dir);
    static const std::filesystem::path& assetsRoot();

    // The first "assets" folder in `exeDir` or up to three folders above it (installed and build-tree
    // layouts), else the source tree's.
    static std::filesystem::path FindAssetsRoot(const std::filesystem::path& exeDir);

private:
    static std::optional<std::string> Load(std::string_view path,
                                           std::initializer_list<std::string_view> suffixes);
};

}  // namespace Engine
