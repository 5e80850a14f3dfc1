/*
 * Plays a parsed script as a small state machine that is advanced once before each frame. _index
 * picks the command and _step counts the visits to it. Commands that feed input inject one event
 * and return, so that the game runs a frame before the next event, while the others let the loop
 * go on within the same call. Running out of commands, a quit or a failure sets _finished, and
 * only a failure fills _error.
 */
#include "engine/automation/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/Application.h"
#include "engine/automation/AutomationDump.h"
#include "engine/automation/UiQuery.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace Engine {
namespace {
constexpr int kPointerId = 0;
// Frame times are summed in floating point, so a wait can end a hair below its target. Without the
// slack it would then last one frame longer.
constexpr double kClockSlack = 1e-6;

// Depth first, with a parent tested before its children. An inactive object ends the search of its
// whole branch.
GameObject* FindInSubtree(GameObject* go, std::string_view name) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (int i = 0; i < go->transform()->childCount(); ++i)
        if (GameObject* hit = FindInSubtree(go->transform()->GetChild(i)->gameObject(), name)) return hit;
    return nullptr;
}
}  // namespace

// For "Shop/Buy" each root offers its first active "Shop", and "Buy" is looked up below it. When
// that gives no active object, the search goes on with the next root.
GameObject* ScriptRunner::FindActive(const std::string& path) {
    std::string_view rest = path;
    auto slash = rest.find('/');
    std::string_view head = rest.substr(0, slash);
    std::vector<GameObject*> roots;
    SceneManager::GetLoadedRoots(roots);
    for (GameObject* root : roots) {
        GameObject* start = FindInSubtree(root, head);
        if (!start) continue;
        if (slash == std::string_view::npos) return start;
        Transform* t = start->transform()->Find(rest.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

const ScriptCommand* ScriptRunner::current() const {
    return _index < _script.commands().size() ? &_script.commands()[_index] : nullptr;
}

bool ScriptRunner::takesScreenshots() const {
    const auto& commands = _script.commands();
    return std::any_of(commands.begin(), commands.end(),
                       [](const ScriptCommand& c) { return c.kind == ScriptCommand::Kind::Shot; });
}

// _step has to return to 0, because commands do their setup only when they find it there.
void ScriptRunner::Next() {
    ++_index;
    _step = 0;
}

void ScriptRunner::Fail(const ScriptCommand& c, const std::string& reason) {
    _error = _script.fileName() + ":" + std::to_string(c.line) + ": " + reason;
    _finished = true;
}

void ScriptRunner::BeforeFrame() {
    using K = ScriptCommand::Kind;
    while (!_finished) {
        const ScriptCommand* c = current();
        if (!c) {
            _finished = true;
            return;
        }
        switch (c->kind) {
            case K::Wait:
                // The deadline is set on the first visit only. A 1.5 second wait begun at 10.0
                // ends at 11.5 on the unscaled clock, so pausing the game through the time scale
                // does not hold it up. "wait 0" passes within the same call.
                if (_step++ == 0) _waitUntil = Time::unscaledTime() + c->seconds;
                if (Time::unscaledTime() + kClockSlack < _waitUntil) return;
                Next();
                break;
            case K::Click:
            case K::Tap:
                if (_step == 0) {
                    _tapPoint = c->from;
                    if (c->kind == K::Click) {
                        std::string why;
                        auto centre = UiQuery::ClickPoint(FindActive(c->argument), c->argument, why);
                        if (!centre) return Fail(*c, why);
                        // The target is resolved once, at the press. The release reuses the stored
                        // point, so it lands in the same place even if the object has moved or
                        // gone in between.
                        _tapPoint = *centre;
                    }
                    Input::InjectPointerDown(kPointerId, _tapPoint);
                    ++_step;
                    // Returning here puts one full frame between press and release. With both in
                    // one call, the game would not get a frame with the pointer held.
                    return;
                }
                Input::InjectPointerUp(kPointerId, _tapPoint);
                Next();
                return;
            case K::Drag: {
                if (_step == 0) {
                    // The last frame's duration can be zero, for example before the first frame,
                    // and it is a divisor below.
                    float dt = Time::unscaledDeltaTime() > 0.f ? Time::unscaledDeltaTime() : 1.f / 60.f;
                    // The number of moves is fixed at the press: 0.3 seconds at 60 frames per
                    // second gives 18. A very short drag still gets 2, so there is a point between
                    // start and end.
                    _dragFrames = std::max(2, int(std::lround(c->seconds / dt)));
                    Input::InjectPointerDown(kPointerId, c->from);
                    ++_step;
                    return;
                }
                // Steps 1 to _dragFrames move the pointer. With 18 frames, t runs from 1/18 to
                // exactly 1, so the last move is already at the end point and the release follows
                // on the next visit.
                if (_step <= _dragFrames) {
                    float t = float(_step) / float(_dragFrames);
                    Input::InjectPointerMove(kPointerId, Vector2::Lerp(c->from, c->to, t));
                    ++_step;
                    return;
                }
                Input::InjectPointerUp(kPointerId, c->to);
                Next();
                return;
            }
            case K::Key:
                // Parse accepts no key but "escape", so the argument is not looked at here.
                if (_step++ == 0) {
                    Input::InjectKey(Key::Escape, true);
                    return;
                }
                Input::InjectKey(Key::Escape, false);
                Next();
                return;
            case K::Shot: {
                Window* window = Window::main();
                if (!window) return Fail(*c, "no window to take a screenshot of");
                if (!window->Capture(c->argument)) return Fail(*c, "cannot write the screenshot " + c->argument);
                Log::Info("automation: screenshot " + c->argument);
                // No frame is given up here, so a shot directly followed by a dump describes the
                // same moment.
                Next();
                break;
            }
            case K::Dump: {
                std::string why;
                if (!AutomationDump::Write(c->argument, why)) return Fail(*c, "cannot write " + c->argument + ": " + why);
                Next();
                break;
            }
            // Ends the script without an error, so failed() stays false. Commands after a quit are
            // not run.
            case K::Quit:
                Application::Quit();
                _finished = true;
                return;
        }
    }
}

}  // namespace Engine
