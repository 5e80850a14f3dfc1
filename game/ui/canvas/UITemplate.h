#pragma once

#include <string_view>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game {

// Builds UI from templates. A template's root is a plain transform, which no canvas draws, so a UI
// template builds its one UI object under the root; that object is what the game places.
class UITemplate {
public:
    UITemplate() = delete;

    // The template's UI object under `parent` at its local placement, awake there (its components
    // see their real parent and siblings); nullptr, logged, for an unknown template or one that does
    // not build exactly one UI object.
    static Engine::GameObject* Instantiate(std::string_view templateName, Engine::Transform* parent);
};

}  // namespace Game
