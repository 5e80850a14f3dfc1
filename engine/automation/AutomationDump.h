#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// The game state a `dump` command writes. The engine fills the basics; every layer adds its own
// section with one registration call (the framework its popups, the game its board and currencies).
class AutomationDump {
public:
    using Section = std::function<nlohmann::json()>;

    // Replaces a section of the same name. Returns an id for RemoveSection.
    static int AddSection(std::string name, Section section);
    static void RemoveSection(int id);

    static nlohmann::json Build();
    // Writes Build() to `path` atomically; false with `error` set when it cannot.
    static bool Write(const std::string& path, std::string& error);
};

}  // namespace Engine
