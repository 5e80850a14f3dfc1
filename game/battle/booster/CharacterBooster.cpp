/*
 * Applies boosters announced on the bus to one unit. Each unit hears each event and decides by its
 * side and condition whether it is meant: attack speed and healing reach the player's units, ice
 * the others. A speed boost lasts until its delayed call or the unit's death runs Deactive. The
 * state machine's changes drive the freeze effect and that early end, so Start has to find the
 * state machine for either to work.
 */
#include "game/battle/booster/CharacterBooster.h"

#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "framework/events/StaticBus.h"
#include "game/battle/attack/CharacterAttack.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/registry/FactoryBooster.h"

namespace Game {

using Quorix::Framework::StaticBus;

void CharacterBooster::Awake() {
    _character = GetComponent<Character>();
    StaticBus<EventBoosterActive>::Subscribe(this, &CharacterBooster::StaticBus_BoosterActive);
}

void CharacterBooster::Start() {
    // The unit builds its state machine when it wakes, which may come after this component.
    Character* character = _character.get();
    if (CharacterStateManager* states = character ? character->stateManager() : nullptr) {
        states->OnStateChanged.Subscribe(this, &CharacterBooster::StateManager_OnStateChanged);
        _listening = true;
    }
}

void CharacterBooster::OnDestroy() {
    StaticBus<EventBoosterActive>::Unsubscribe(this, &CharacterBooster::StaticBus_BoosterActive);
    Character* character = _character.get();
    // Unsubscribes only if Start did subscribe; the unit or its state machine may also be gone by
    // now.
    if (CharacterStateManager* states = character && _listening ? character->stateManager() : nullptr)
        states->OnStateChanged.Unsubscribe(this, &CharacterBooster::StateManager_OnStateChanged);
    _tween.Kill();
}

void CharacterBooster::StaticBus_BoosterActive(const EventBoosterActive& e) {
    Character* character = _character.get();
    // A unit that is inactive when the event arrives misses the booster; nothing is kept for
    // later.
    if (!character || !cachedGameObject()->activeInHierarchy()) return;
    switch (e.type()) {
        case BoosterType::AttackSpeed:
            if (character->isPlayer() && CharacterExtensions::IsValidTarget(character)) AttackSpeed();
            break;
        case BoosterType::Healing:
            if (character->isPlayer() && CharacterExtensions::IsValidTarget(character))
                if (CharacterHealth* health = character->health()) health->Healing(FactoryBooster::healing());
            break;
        case BoosterType::Ice:
            if (!character->isPlayer())
                if (CharacterStateManager* states = character->stateManager())
                    states->StartIce(FactoryBooster::iceDuration());
            break;
        // These two have no effect on the unit through this component.
        case BoosterType::Rocket:
        case BoosterType::KnockBack: break;
    }
}

void CharacterBooster::AttackSpeed() {
    // The effect is created under the unit at its first boost, then only switched on and off.
    if (!_objAttackSpeed && !_vfxAttackSpeed.empty())
        _objAttackSpeed = Engine::Templates::Instantiate(_vfxAttackSpeed, cachedTransform());
    if (Engine::GameObject* vfx = _objAttackSpeed.get()) vfx->SetActive(true);
    SetSpeed(FactoryBooster::attackSpeedMultiple());
    // A repeated boost restarts the full duration and does not stack: with 5 s, presses at 0 s and
    // 3 s end the boost at 8 s. Left running, the first call would end it at 5 s.
    _tween.Kill();
    _tween = Engine::Tweens::DelayedCall(FactoryBooster::attackSpeedDuration(), [this] { Deactive(); }, false)
                 .SetLink(*this);
}

void CharacterBooster::Deactive() {
    // Read before the lines below clear both signs of a boost. Deactive also runs at the death of
    // a unit that was never boosted, whose speed must then be left as it is.
    const bool wasBoosted = _tween.IsActive() || isBoostShown();
    _tween.Kill();
    if (Engine::GameObject* vfx = _objAttackSpeed.get()) vfx->SetActive(false);
    if (wasBoosted) SetSpeed(1.f);
}

void CharacterBooster::SetSpeed(float multiple) {
    Character* character = _character.get();
    if (!character) return;
    // The attack timers take the new multiple even while the unit is frozen; only the animation
    // speed below is held back.
    if (CharacterAttack* attack = character->attack()) attack->SetSpeedMultiple(multiple);
    // A frozen figure keeps standing still; the Ice state restores its speed when it thaws.
    const CharacterStateManager* states = character->stateManager();
    if (states && states->currentState() == CharacterState::Ice) return;
    if (CharacterAnimation* anim = character->anim()) anim->SetTimeScale(multiple);
}

void CharacterBooster::StateManager_OnStateChanged(CharacterState state) {
    // Runs on every state change, so leaving Ice for whatever state hides the effect again.
    if (Engine::GameObject* vfx = _vfxFreeze.get()) vfx->SetActive(state == CharacterState::Ice);
    if (state == CharacterState::Die) Deactive();
}

bool CharacterBooster::isFreezeShown() const {
    const Engine::GameObject* vfx = _vfxFreeze.get();
    return vfx && vfx->activeSelf();
}

bool CharacterBooster::isBoostShown() const {
    const Engine::GameObject* vfx = _objAttackSpeed.get();
    return vfx && vfx->activeSelf();
}

}  // namespace Game
