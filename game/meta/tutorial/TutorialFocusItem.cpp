/*
 * Queues home hints as events arrive and shows them one at a time on their target controls. Bus
 * events and gem changes add ids to _stackTutorial; Update takes the front one when no hint is up,
 * no popup is open and no battle has started, frames its control and marks it in _now. A
 * focus-stop event ends that hint, sets its done flag if the frame was up, and frees _now for the
 * next. Awake subscribes before Start looks at the gems, so an event posted from Start can reach
 * this component's own queue.
 */
#include "game/meta/tutorial/TutorialFocusItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "framework/data/QValue.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataTutorial.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/core/events/meta/EventTutorialBox.h"
#include "game/core/events/meta/EventTutorialBuyBooster.h"
#include "game/core/events/meta/EventTutorialDailyMission.h"
#include "game/core/events/meta/EventTutorialFocusStop.h"
#include "game/meta/tutorial/Tutorial.h"
#include "game/meta/tutorial/TutorialFocus.h"

namespace Game {

using Quorix::Framework::QValue;
using Quorix::Framework::StaticBus;
using Quorix::Framework::UIPopupHelper;

QValue<bool>& TutorialFocusItem::DoneFlag(TutorialID id) {
    switch (id) {
        case TutorialID::Mission: return DataTutorial::dailyMission();
        case TutorialID::Box: return DataTutorial::box();
        // Shop and BuyBooster share this flag, so ending the shop hint also settles the booster
        // tutorial. None would land here as well, which is why the focus-stop handler leaves on
        // None before it asks for a flag.
        default: return DataTutorial::buyBooster();
    }
}

const char* TutorialFocusItem::Name(TutorialID id) {
    switch (id) {
        case TutorialID::Mission: return "Mission";
        case TutorialID::Box: return "Box";
        case TutorialID::Shop: return "Shop";
        case TutorialID::BuyBooster: return "BuyBooster";
        default: return "None";
    }
}

Engine::RectTransform* TutorialFocusItem::Target(TutorialID id) const {
    switch (id) {
        case TutorialID::Mission: return _mission.get();
        case TutorialID::Box: return _box.get();
        case TutorialID::Shop: return _shop.get();
        // An id without a control on the home screen has no target, and Update drops it.
        default: return nullptr;
    }
}

void TutorialFocusItem::Awake() {
    StaticBus<EventTutorialBox>::Subscribe(this, &TutorialFocusItem::StaticBus_TutorialBox);
    StaticBus<EventTutorialDailyMission>::Subscribe(this, &TutorialFocusItem::StaticBus_TutorialDailyMission);
    StaticBus<EventTutorialBuyBooster>::Subscribe(this, &TutorialFocusItem::StaticBus_TutorialBuyBooster);
    StaticBus<EventTutorialFocusStop>::Subscribe(this, &TutorialFocusItem::StaticBus_TutorialFocusStop);
    StaticBus<EventBattleStart>::Subscribe(this, &TutorialFocusItem::StaticBus_BattleStart);
    UIPopupHelper::eventPopupCreated.Subscribe(this, &TutorialFocusItem::UIPopupHelper_EventPopupCreated);
    _gem = &DataCurrency::gem();
    _gem->eventValueChanged.Subscribe(this, &TutorialFocusItem::Gem_EventValueChanged);
}

void TutorialFocusItem::Start() {
    // Taken once at start: when all three flags are already set, _running is false and Update
    // returns at once.
    _running = !DataTutorial::dailyMission().value() || !DataTutorial::box().value() ||
               !DataTutorial::buyBooster().value();
    // A player who already holds the gems is shown the shop too.
    Gem_EventValueChanged(DataCurrency::gem().value());
}

void TutorialFocusItem::OnDestroy() {
    StaticBus<EventTutorialBox>::Unsubscribe(this, &TutorialFocusItem::StaticBus_TutorialBox);
    StaticBus<EventTutorialDailyMission>::Unsubscribe(this, &TutorialFocusItem::StaticBus_TutorialDailyMission);
    StaticBus<EventTutorialBuyBooster>::Unsubscribe(this, &TutorialFocusItem::StaticBus_TutorialBuyBooster);
    StaticBus<EventTutorialFocusStop>::Unsubscribe(this, &TutorialFocusItem::StaticBus_TutorialFocusStop);
    StaticBus<EventBattleStart>::Unsubscribe(this, &TutorialFocusItem::StaticBus_BattleStart);
    UIPopupHelper::eventPopupCreated.Unsubscribe(this, &TutorialFocusItem::UIPopupHelper_EventPopupCreated);
    if (_gem) _gem->eventValueChanged.Unsubscribe(this, &TutorialFocusItem::Gem_EventValueChanged);
}

// Refuses an id that is done, showing now or already waiting, so each hint stands in line at most
// once. Ids join at the back and Update takes them from the front, so hints come in the order of
// their events.
void TutorialFocusItem::Queue(TutorialID id) {
    if (DoneFlag(id).value() || _now == id) return;
    if (std::find(_stackTutorial.begin(), _stackTutorial.end(), id) != _stackTutorial.end()) return;
    _stackTutorial.push_back(id);
}

void TutorialFocusItem::Gem_EventValueChanged(const float& gems) {
    // The threshold itself counts: gems equal to s_shopGems post the event. Once the booster flag
    // is set, gem changes post nothing more.
    if (!DataTutorial::buyBooster().value() && gems >= s_shopGems)
        StaticBus<EventTutorialBuyBooster>::Post(EventTutorialBuyBooster{});
}

void TutorialFocusItem::StaticBus_TutorialBox(const EventTutorialBox&) { Queue(TutorialID::Box); }
void TutorialFocusItem::StaticBus_TutorialDailyMission(const EventTutorialDailyMission&) {
    Queue(TutorialID::Mission);
}
// Queued once: later gem changes do not stack more shop hints behind it.
void TutorialFocusItem::StaticBus_TutorialBuyBooster(const EventTutorialBuyBooster&) { Queue(TutorialID::Shop); }

// No method here clears the flag again, so after a battle start Update shows no further hints.
void TutorialFocusItem::StaticBus_BattleStart(const EventBattleStart&) { _battleStarted = true; }

void TutorialFocusItem::UIPopupHelper_EventPopupCreated(Quorix::Framework::UIPopupBehaviour& popup) {
    ++_popupsOpen;
    // The callback is held by the popup, which may outlive this component, so it captures a Ref
    // and tests it before use instead of capturing this. The floor of zero keeps the count from
    // going negative.
    popup.onClosed().Add([self = Engine::Ref<TutorialFocusItem>(this)] {
        if (TutorialFocusItem* live = self.get()) live->_popupsOpen = std::max(live->_popupsOpen - 1, 0);
    });
}

void TutorialFocusItem::Update() {
    if (!_running || _stackTutorial.empty() || _now != TutorialID::None || _battleStarted || _popupsOpen > 0)
        return;
    // The id leaves the queue before its target is checked. If the control is missing or inactive,
    // or there is no focus object, the hint is dropped with its done flag unset, so a later event
    // can queue it again.
    const TutorialID id = _stackTutorial.front();
    _stackTutorial.pop_front();
    Engine::RectTransform* target = Target(id);
    Tutorial* tutorial = _tutorial.get();
    TutorialFocus* focus = tutorial ? tutorial->focus() : nullptr;
    if (!target || !target->gameObject()->activeInHierarchy() || !focus) return;
    // Set only once the hint is certain to show; from here Update holds back the other hints until
    // a focus-stop event resets it.
    _now = id;
    const Engine::Rect r = target->canvasRect();
    // The size is scaled around the control's center, so the frame stays centered on it whatever
    // s_sizeFactor is.
    focus->Focus(r.center(), Engine::Vector2{r.width, r.height} * s_sizeFactor);
    tutorial->SetCurrent(Name(id));
}

void TutorialFocusItem::StaticBus_TutorialFocusStop(const EventTutorialFocusStop&) {
    // The event can come with no hint up, for instance from a plain press of the shop button, and
    // must then leave the done flags alone.
    if (_now == TutorialID::None) return;
    Tutorial* tutorial = _tutorial.get();
    TutorialFocus* focus = tutorial ? tutorial->focus() : nullptr;
    // Only a hint whose frame is really up counts as done. Otherwise _now is still freed below,
    // and the unset flag lets the hint be queued again.
    if (focus && focus->IsFocus()) {
        // _now must still hold the id here: after the reset below, DoneFlag would fall to its
        // default and mark the booster tutorial instead.
        DoneFlag(_now).SetValue(true);
        // Asked for at once: a hint the player pressed must not come back after a crash.
        DataTutorial::Save();
        focus->StopFocus();
    }
    if (tutorial) tutorial->SetCurrent("");
    _now = TutorialID::None;
}

}  // namespace Game
