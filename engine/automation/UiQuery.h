#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

// What automation asks of the UI: where to press an object, and which buttons a player can see.
class UiQuery {
public:
    // Centre of `target` in canvas units, or nothing with the reason: missing, not a UI object, hidden
    // (alpha 0) or not interactable. `path` names the target in the reason.
    static std::optional<Vector2> ClickPoint(GameObject* target, const std::string& path, std::string& why);

    // Every active, visible button: path, name, interactable, center.
    static nlohmann::json Buttons();
    // Canvas reference size.
    static nlohmann::json CanvasSize();
    // Path of names from the root, '/'-separated.
    static std::string PathOf(const GameObject& object);
};

}  // namespace Engine
