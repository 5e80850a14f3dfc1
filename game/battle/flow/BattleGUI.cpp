/*
 * Shows and hides the battle screen's groups in response to popup and battle events. Awake sets
 * the first state and then subscribes; OnDestroy removes the same three subscriptions. A popup
 * hides the main group on creation and shows it again through its own close handler, while the
 * battle events switch the booster group, the label and the main group. A reference that was not
 * set or has gone is skipped.
 */
#include "game/battle/flow/BattleGUI.h"

#include "engine/core/GameObject.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/ui/group/UIGroup.h"

namespace Game {

using Quorix::Framework::StaticBus;
using Quorix::Framework::UIPopupHelper;

void BattleGUI::Awake() {
    if (UIGroup* main = _mainGroup.get()) main->Show();
    if (UIGroup* boosters = _boosterGroup.get()) boosters->Hide(true);
    UIPopupHelper::eventPopupCreated.Subscribe(this, &BattleGUI::UIPopupHelper_EventPopupCreated);
    StaticBus<EventBattleStart>::Subscribe(this, &BattleGUI::StaticBus_BattleStart);
    StaticBus<EventBattleResult>::Subscribe(this, &BattleGUI::StaticBus_BattleResult);
}

void BattleGUI::OnDestroy() {
    UIPopupHelper::eventPopupCreated.Unsubscribe(this, &BattleGUI::UIPopupHelper_EventPopupCreated);
    StaticBus<EventBattleStart>::Unsubscribe(this, &BattleGUI::StaticBus_BattleStart);
    StaticBus<EventBattleResult>::Unsubscribe(this, &BattleGUI::StaticBus_BattleResult);
}

void BattleGUI::UIPopupHelper_EventPopupCreated(Quorix::Framework::UIPopupBehaviour& popup) {
    if (UIGroup* main = _mainGroup.get()) main->Hide(false);
    // The group may be gone by the time the popup closes (scene reload).
    popup.onClosed().Add([group = _mainGroup] {
        // The handler holds its own copy of the group reference and not the component, so it can
        // run after this BattleGUI is destroyed.
        if (UIGroup* live = group.get()) live->Show();
    });
}

void BattleGUI::StaticBus_BattleStart(const EventBattleStart&) {
    if (UIGroup* boosters = _boosterGroup.get()) boosters->Show();
    if (Engine::Text* text = _battleText.get()) text->gameObject()->SetActive(false);
}

void BattleGUI::StaticBus_BattleResult(const EventBattleResult&) {
    if (UIGroup* main = _mainGroup.get()) main->Hide(false);
}

}  // namespace Game
