#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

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

    // A row or item of a list: the template's UI object under `parent` and its T; nullptr when it
    // cannot be made or has no T, logged with `owner` (what it built is destroyed).
    template <class T>
    static T* InstantiateWith(std::string_view templateName, Engine::Transform* parent, std::string_view owner) {
        Engine::GameObject* built = parent ? Instantiate(templateName, parent) : nullptr;
        T* item = built ? built->GetComponent<T>() : nullptr;
        if (!item) ReportMissing(templateName, owner, built);
        return item;
    }

private:
    static void ReportMissing(std::string_view templateName, std::string_view owner, Engine::GameObject* built);
};

}  // namespace Game
