#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/ads/AdsRewardLink.h"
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

// Rewarded ads the test decides, bound in place of the ads layer: each request is counted and
// answered at once with `result`.
struct TestRewardedAds {
    static inline int requests = 0;
    static inline int lastPlacement = 0;
    static inline bool result = true;

    static void Bind() {
        requests = 0;
        lastPlacement = 0;
        result = true;
        Game::AdsRewardLink::Bind(&Show);
    }
    static void Unbind() { Game::AdsRewardLink::Bind(nullptr); }
    static void Show(int placement, Game::AdsRewardLink::RewardCallback onReward) {
        ++requests;
        lastPlacement = placement;
        if (onReward) onReward(result);
    }
};

}  // namespace GameTests
