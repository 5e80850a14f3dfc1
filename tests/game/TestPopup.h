#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace GameTests {

// A bare popup template that opens and closes at once: something on the screen over the home.
inline void RegisterInstantPopup(const char* name) {
    Engine::Templates::Register(name, [](Engine::GameObject& root) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("Popup", root.transform());
        go->AddComponent<Engine::CanvasGroup>();
        auto* popup = go->AddComponent<Quorix::Framework::UIPopupBehaviour>();
        popup->SetOpenDuration(0.f);
        popup->SetCloseDuration(0.f);
    });
}

}  // namespace GameTests
