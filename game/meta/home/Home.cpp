/*
 * Runs the home panel's visibility and starts a battle from it. Popups reported by the popup
 * helper hide the panel and bring it back on closing, until _battleStarted becomes true; from then
 * on neither step touches the panel. A special-gift event is answered by creating the popup whose
 * template name was set beforehand.
 */
#include "game/meta/home/Home.h"

#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/events/battle/EventBattleIdleClean.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/meta/EventSpecialGiftShow.h"
#include "game/ui/group/UIGroup.h"

namespace Game {

using Quorix::Framework::StaticBus;
using Quorix::Framework::UIPopupHelper;

void Home::Awake() {
    s_instance = this;
    if (UIGroup* group = _uiGroup.get())
        group->Show();
    else
        Engine::Log::Error("Home: '" + name() + "' has no home panel");
    UIPopupHelper::eventPopupCreated.Subscribe(this, &Home::UIPopupHelper_EventPopupCreated);
    StaticBus<EventSpecialGiftShow>::Subscribe(this, &Home::StaticBus_SpecialGiftShow);
}

void Home::Start() {
    if (Engine::Button* button = _btnBattle.get())
        _clickListener = button->onClick().Add([this] { BtnBattle_OnClick(); });
    else
        Engine::Log::Error("Home: '" + name() + "' has no battle button");
}

void Home::OnDestroy() {
    UIPopupHelper::eventPopupCreated.Unsubscribe(this, &Home::UIPopupHelper_EventPopupCreated);
    StaticBus<EventSpecialGiftShow>::Unsubscribe(this, &Home::StaticBus_SpecialGiftShow);
    // The click listener captures this object, so it must go before the object does.
    if (Engine::Button* button = _btnBattle.get()) button->onClick().Remove(_clickListener);
}

void Home::BtnBattle_OnClick() {
    Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::battleStart(), false);
    if (UIGroup* group = _uiGroup.get()) group->Hide(false);
    // Set before the events go out, so a popup created by their handlers, or one still open now,
    // does not bring the panel back.
    _battleStarted = true;
    // The two posts keep this order: the clean event goes out before the battle's init event.
    StaticBus<EventBattleIdleClean>::Post(EventBattleIdleClean{});
    StaticBus<EventBattleInit>::Post(EventBattleInit{});
}

void Home::UIPopupHelper_EventPopupCreated(Quorix::Framework::UIPopupBehaviour& popup) {
    if (_battleStarted) return;
    if (UIGroup* group = _uiGroup.get()) group->Hide(false);
    // The panel may be gone by the time the popup closes (scene reload).
    popup.onClosed().Add([group = _uiGroup, home = Engine::Ref<Home>(this)] {
        // Both references are checked because either object can be destroyed while the popup is
        // open, and the flag is read at closing time, since a battle may have begun in between.
        Home* live = home.get();
        if (UIGroup* g = group.get(); g && live && !live->_battleStarted) g->Show();
    });
}

void Home::StaticBus_SpecialGiftShow(const EventSpecialGiftShow&) {
    if (_specialGift.empty()) {
        Engine::Log::Error("Home: '" + name() + "' has no special-gift popup");
        return;
    }
    UIPopupHelper::Create(_specialGift);
}

}  // namespace Game
