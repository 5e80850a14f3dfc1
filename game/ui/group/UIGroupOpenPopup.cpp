/*
 * Ties a panel to the popups its buttons open. Awake subscribes to each listed button; a spawned
 * popup fades the panel out and leaves a callback on its close that fades it back in. OnDestroy
 * undoes the subscriptions.
 */
#include "game/ui/group/UIGroupOpenPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/widget/UIButtonOpenPopup.h"
#include "game/ui/group/UIGroup.h"

namespace Game {

void UIGroupOpenPopup::GetButtons() {
    std::vector<Quorix::Framework::UIButtonOpenPopup*> found;
    // Passing true includes buttons on inactive objects.
    gameObject()->GetComponentsInChildren(found, true);
    _btnOpenPopup.assign(found.begin(), found.end());
}

void UIGroupOpenPopup::Awake() {
    _uiGroup = GetComponent<UIGroup>();
    if (!_uiGroup) Engine::Log::Error("UIGroupOpenPopup: '" + name() + "' has no UIGroup");
    // Subscribes to the list as it stands now; buttons set later would not be heard.
    for (const auto& button : _btnOpenPopup)
        if (button) button->eventSpawnPopup.Subscribe(this, &UIGroupOpenPopup::BtnOpenPopup_EventSpawnPopup);
}

void UIGroupOpenPopup::OnDestroy() {
    for (const auto& button : _btnOpenPopup)
        if (button)
            button->eventSpawnPopup.Unsubscribe(this, &UIGroupOpenPopup::BtnOpenPopup_EventSpawnPopup);
}

void UIGroupOpenPopup::BtnOpenPopup_EventSpawnPopup(Quorix::Framework::UIPopupBehaviour& popup) {
    UIGroup* group = _uiGroup.get();
    // Without a panel there is nothing to bring back, so no close callback is added.
    if (!group) return;
    group->Hide(false);
    // The popup may outlive the panel (a scene change): the handle then reads as empty.
    popup.onClosed().Add([group = Engine::Ref<UIGroup>(group)] {
        if (UIGroup* live = group.get()) live->Show();
    });
}

}  // namespace Game
