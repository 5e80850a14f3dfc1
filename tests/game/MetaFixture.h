#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace GameTests {

// The popup object of a test template: a popup with a canvas group that opens and closes at once.
inline Engine::GameObject* InstantPopup(Engine::GameObject& root, const std::string& name) {
    auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, root.transform());
    go->AddComponent<Engine::CanvasGroup>();
    auto* popup = go->AddComponent<Quorix::Framework::UIPopupBehaviour>();
    popup->SetOpenDuration(0.f);
    popup->SetCloseDuration(0.f);
    return go;
}

// A UI child named as the templates name their parts.
inline Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, parent->transform());
}

}  // namespace GameTests
