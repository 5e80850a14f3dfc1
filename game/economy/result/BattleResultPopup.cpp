/*
 * Turns a claim on the reward wheel into a balance change and a coin flight, then reports
 * completion when a flight ends. Construct passes the outcome to the title and the coins to the
 * wheel. The wheel's reward event comes back with the amount and position to pay, and the
 * spread-end event on the static bus leads to eventComplete.
 */
#include "game/economy/result/BattleResultPopup.h"

#include "engine/core/Log.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/economy/result/BattleResultSpin.h"
#include "game/economy/result/UITitle.h"

namespace Game {

using Quorix::Framework::StaticBus;

void BattleResultPopup::Awake() {
    StaticBus<EventCurrencyCoinSpreadEnd>::Subscribe(this, &BattleResultPopup::StaticBus_CurrencyCoinSpreadEnd);
    if (BattleResultSpin* spin = _spin.get())
        _rewardListener = spin->eventReward.Add(
            [this](float amount, Engine::Vector3 position) { Spin_EventReward(amount, position); });
    else
        Engine::Log::Error("BattleResultPopup: '" + name() + "' has no reward wheel");
}

void BattleResultPopup::OnDestroy() {
    // The bus is static and the subscription names this object, so it has to end with the popup.
    StaticBus<EventCurrencyCoinSpreadEnd>::Unsubscribe(this, &BattleResultPopup::StaticBus_CurrencyCoinSpreadEnd);
    if (BattleResultSpin* spin = _spin.get()) spin->eventReward.Remove(_rewardListener);
}

void BattleResultPopup::Construct(bool isWin, float coin) {
    _isWin = isWin;
    if (UITitle* title = _title.get()) {
        if (isWin)
            title->PlayWin();
        else
            title->PlayLose();
    }
    if (BattleResultSpin* spin = _spin.get()) spin->Construct(coin);
}

void BattleResultPopup::Spin_EventReward(float amount, Engine::Vector3 position) {
    // The balance moves first: the counter rewinds its display by the amount when the flight starts.
    Quorix::Framework::QValue<float>& coin = DataCurrency::coin();
    coin.SetValue(coin.value() + amount);
    StaticBus<EventCurrencyCoinSpreadStart>::Post(EventCurrencyCoinSpreadStart(amount, position));
}

void BattleResultPopup::StaticBus_CurrencyCoinSpreadEnd(const EventCurrencyCoinSpreadEnd&) {
    // The first fly-in to end while the popup is open; the scene reload that follows is asked once.
    if (_isComplete) return;
    // Set before the event is raised, so a listener that brings about another spread end from
    // inside it cannot raise completion twice.
    _isComplete = true;
    eventComplete.Invoke();
}

}  // namespace Game
