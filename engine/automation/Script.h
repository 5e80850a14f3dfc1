#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// One line of an automation script. Points are in canvas reference units (1080×1920, origin top-left,
// y down).
struct ScriptCommand {
    enum class Kind { Wait, Tap, Drag, Click, Key, Shot, Dump, Quit };
    Kind kind = Kind::Wait;
    int line = 0;
    float seconds = 0.f;  // wait, drag duration
    Vector2 from{}, to{};  // tap uses `from`
    std::string argument;  // click path, key name, output file
};

// A parsed script: one command a line, '#' starts a comment.
class Script {
public:
    // Parses the text; on failure returns nothing and sets `error` to "FILE:LINE: reason".
    static std::optional<Script> Parse(const std::string& text, const std::string& fileName, std::string& error);
    static std::optional<Script> Load(const std::string& path, std::string& error);

    const std::vector<ScriptCommand>& commands() const { return _commands; }
    const std::string& fileName() const { return _fileName; }

private:
    std::string _fileName;
    std::vector<ScriptCommand> _commands;
};

}  // namespace Engine
