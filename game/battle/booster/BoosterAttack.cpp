/*
 * Drives a free attack-speed button and the hand that points at it. Update brings the hand back
 * once the boost duration has passed since the last press, and a press stores the time, hides the
 * hand and posts EventBoosterActive for others to act on.
 */
#include "game/battle/booster/BoosterAttack.h"

#include "engine/core/Time.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventBoosterActive.h"
#include "game/core/registry/FactoryBooster.h"

namespace Game {

using Quorix::Framework::StaticBus;

void BoosterAttack::Awake() {
    UIButtonBase::Awake();
    StaticBus<EventBattleResult>::Subscribe(this, &BoosterAttack::StaticBus_BattleResult);
}

void BoosterAttack::OnDestroy() {
    StaticBus<EventBattleResult>::Unsubscribe(this, &BoosterAttack::StaticBus_BattleResult);
    UIButtonBase::OnDestroy();
}

BoosterAttack::BoosterAttack(Engine::Transform* target, Engine::GameObject* hand) : _target(target), _hand(hand) {
    // The hand joins the target in a battle frame; its room is made now, while the screen is built.
    if (target) target->ReserveChildren(target->childCount() + 1);
}

void BoosterAttack::Start() {
    ShowHand(false);
    _pressed = false;
}

void BoosterAttack::Update() {
    if (isHandShown()) return;
    // _time is 0 before the first press, so without the _pressed test the hand would stay hidden
    // for a whole boost duration at the start of the game clock.
    if (_pressed && Engine::Time::time() - _time < FactoryBooster::attackSpeedDuration()) return;
    Engine::GameObject* hand = _hand.get();
    Engine::Transform* target = _target.get();
    if (!hand || !target) return;
    hand->transform()->SetParent(target, false);
    hand->transform()->SetLocalPosition({});
    ShowHand(true);
}

// Another press during a boost is accepted: it restarts the wait and posts the event again.
void BoosterAttack::Button_OnClick() {
    _time = Engine::Time::time();
    _pressed = true;
    ShowHand(false);
    StaticBus<EventBoosterActive>::Post(EventBoosterActive(BoosterType::AttackSpeed));
}

void BoosterAttack::ShowHand(bool shown) {
    if (Engine::GameObject* hand = _hand.get()) hand->SetActive(shown);
}

bool BoosterAttack::isHandShown() const {
    const Engine::GameObject* hand = _hand.get();
    return hand && hand->activeSelf();
}

}  // namespace Game
