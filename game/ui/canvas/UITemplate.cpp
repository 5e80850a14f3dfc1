/*
 * Builds a template beneath a temporary staging object, picks out the single UI object under its
 * root and moves that to the requested parent. Everything else goes with the staging object.
 */
#include "game/ui/canvas/UITemplate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/RectTransform.h"

namespace Game {

Engine::GameObject* UITemplate::Instantiate(std::string_view templateName, Engine::Transform* parent) {
    using namespace Engine;
    // Built under a held parent, so nothing wakes before the UI object has reached its place.
    GameObject* staging = GameObject::Create("UITemplateStaging");
    staging->Hold();
    GameObject* built = nullptr;
    if (GameObject* holder = Templates::Instantiate(templateName, staging->transform())) {
        Transform* root = holder->transform();
        // Zero or several children leave this null, which ends in the error below.
        Transform* child = root->childCount() == 1 ? root->GetChild(0) : nullptr;
        if (RectTransform::From(child))
            built = child->gameObject();
        else
            Log::Error("UITemplate: template '" + std::string(templateName) +
                       "' must build exactly one UI object under its root");
    }
    // Must precede the Destroy below, which would otherwise take the built object too.
    if (built) built->transform()->SetParent(parent, false);
    GameObject::Destroy(staging);
    return built;
}

// Receives either null or an object lacking the wanted component; destroying the latter leaves no
// stray row under the parent.
void UITemplate::ReportMissing(std::string_view templateName, std::string_view owner, Engine::GameObject* built) {
    Engine::Log::Error(std::string(owner) + ": template '" + std::string(templateName) + "' gives no row to fill");
    if (built) Engine::GameObject::Destroy(built);
}

}  // namespace Game
