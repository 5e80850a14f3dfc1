#pragma once

#include <string>

#include "engine/automation/Script.h"

namespace Engine {

class GameObject;

// Plays an automation script against the running game: one command at a time, driving the same
// input path as a real pointer, between frames of the loop.
class ScriptRunner {
public:
    explicit ScriptRunner(Script script) : _script(std::move(script)) {}

    // Before each frame: runs the commands that take no time (shot, dump), feeds the input of the
    // current one and moves on when it is done. Screenshots and dumps see the last frame.
    void BeforeFrame();

    bool finished() const { return _finished; }
    // Whether any command of the script is a screenshot.
    bool takesScreenshots() const;
    bool failed() const { return !_error.empty(); }
    // "FILE:LINE: reason" of the command that failed.
    const std::string& error() const { return _error; }

    // The active object a click path names: a single name searched everywhere, or a '/'-separated
    // path whose first part is a root or any object and the rest its descendants.
    static GameObject* FindActive(const std::string& path);

private:
    void Fail(const ScriptCommand& c, const std::string& reason);
    void Next();
    const ScriptCommand* current() const;

    Script _script;
    std::size_t _index = 0;
    int _step = 0;  // frames spent in the current command
    int _dragFrames = 0;
    double _waitUntil = 0.0;
    Vector2 _tapPoint{};
    bool _finished = false;
    std::string _error;
};

}  // namespace Engine
