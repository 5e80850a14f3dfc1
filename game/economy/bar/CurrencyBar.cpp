/*
 * Drives an on-screen counter from a saved balance. Awake shows the balance at once and subscribes
 * to its changes; each change then runs UpdateValue, which starts a tween that writes the label
 * through Show. Battle events only switch the object off and on. Subclasses choose the balance by
 * overriding value().
 */
#include "game/economy/bar/CurrencyBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Text.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/core/format/UtilsNumber.h"

namespace Game {

using Quorix::Framework::StaticBus;

Quorix::Framework::QValue<float>& CurrencyBar::value() const {
    return DataCurrency::coin();
}

void CurrencyBar::Awake() {
    if (!_txtCount) Engine::Log::Error("CurrencyBar: '" + name() + "' has no count label");
    // Kept so that OnDestroy unsubscribes from this same object without calling value() again.
    _subscribed = &value();
    _currentValue = _subscribed->value();
    Show(_currentValue);
    _subscribed->eventValueChanged.Subscribe(this, &CurrencyBar::Value_EventValueChanged);
    StaticBus<EventBattleStart>::Subscribe(this, &CurrencyBar::StaticBus_BattleStart);
    StaticBus<EventBattleResult>::Subscribe(this, &CurrencyBar::StaticBus_BattleResult);
}

void CurrencyBar::OnDestroy() {
    _tween.Kill();
    if (_subscribed) _subscribed->eventValueChanged.Unsubscribe(this, &CurrencyBar::Value_EventValueChanged);
    StaticBus<EventBattleStart>::Unsubscribe(this, &CurrencyBar::StaticBus_BattleStart);
    StaticBus<EventBattleResult>::Unsubscribe(this, &CurrencyBar::StaticBus_BattleResult);
}

void CurrencyBar::UpdateValue() {
    const float target = value().value();
    if (_currentValue == target) {
        Show(target);
        return;
    }
    const float from = _currentValue;
    // Moves to the target at once while the label follows: going from 100 to 150, _currentValue is
    // 150 from the start and the tween counts up from the copied 100.
    _currentValue = target;
    // Two live tweens would both write the label, so the old one has to end first.
    _tween.Kill();
    // Real time: rewards are counted in while a popup holds the game.
    _tween = Engine::Tweens::To([from] { return from; }, [this](float v) { Show(v); }, target, s_duration)
                 .SetUpdate(true)
                 .SetLink(*this);
}

void CurrencyBar::ForceUpdateValue(float v) {
    // A count still running would overwrite the forced value on its next step.
    _tween.Kill();
    _currentValue = v;
    Show(v);
}

void CurrencyBar::Value_EventValueChanged(const float&) {
    UpdateValue();
}

void CurrencyBar::StaticBus_BattleStart(const EventBattleStart&) {
    // Subscriptions last from Awake to OnDestroy, so the inactive object still receives the battle
    // result that shows it again.
    cachedGameObject()->SetActive(false);
}

void CurrencyBar::StaticBus_BattleResult(const EventBattleResult&) {
    cachedGameObject()->SetActive(true);
}

void CurrencyBar::Show(float value) {
    // A missing label is reported once in Awake and skipped here, while the value tracking goes
    // on.
    if (Engine::Text* text = _txtCount.get()) text->SetText(UtilsNumber::Format(value));
}

}  // namespace Game
