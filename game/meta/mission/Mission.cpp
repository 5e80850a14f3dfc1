/*
 * Fills the mission popup once at start, with one item per current mission, and closes the popup
 * from its button. MissionManager is initialised before its list is read, and the items are built
 * in that order, with claimed ones moved to the end afterwards.
 */
#include "game/meta/mission/Mission.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "game/meta/mission/MissionItem.h"
#include "game/meta/mission/MissionManager.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

void Mission::Start() {
    if (Engine::Button* close = _buttonClose.get())
        _closeListener = close->onClick().Add([this] { ButtonClose_OnClick(); });
    // A popup opened after midnight shows the new day's missions.
    MissionManager::Init();
    Engine::Transform* content = _scrollRect.get();
    if (!content) {
        Engine::Log::Error("Mission: '" + name() + "' has no list to fill");
        return;
    }
    std::vector<MissionItem*> claimed;
    for (const MissionConfig* config : MissionManager::currentMissions()) {
        auto* item = UITemplate::InstantiateWith<MissionItem>(_itemTemplate, content, "Mission");
        if (!item) return;
        item->Construct(*config);
        if (config->data().isClaimed()) claimed.push_back(item);
    }
    // Moved after the loop, because items created later would otherwise land behind a claimed one.
    // Missions A, B and C with A claimed end up as B, C, A, and several claimed ones keep their
    // order.
    for (MissionItem* item : claimed) item->transform()->SetAsLastSibling();
}

void Mission::OnDestroy() {
    // The button may already be gone at teardown, and its listener with it.
    if (Engine::Button* close = _buttonClose.get()) close->onClick().Remove(_closeListener);
}

void Mission::ButtonClose_OnClick() {
    if (auto* popup = GetComponent<Quorix::Framework::UIPopupBehaviour>()) popup->Close();
}

}  // namespace Game
