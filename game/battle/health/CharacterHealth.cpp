/*
 * Keeps a unit's health and mirrors changes to an optional bar and healing effect. Damage and both
 * heals leave a unit at zero health as it is, so only Construct or SetHealth brings it back. The
 * timed heal is a routine, while the one-shot heal uses a tween to hide the effect; Construct
 * stops both before it switches the effect off.
 */
#include "game/battle/health/CharacterHealth.h"

#include <algorithm>

#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"

namespace Game {
namespace {
constexpr float kHealingShownSeconds = 1.f;
}  // namespace

void CharacterHealth::Construct(float maxHealth, bool isPlayer, float amor) {
    _maxHealth = maxHealth;
    _health = maxHealth;
    _amor = amor;
    // A timed heal left from earlier use would otherwise go on adding to the new health.
    StopRoutine(_healing);
    _tween.Kill();
    ShowHealing(false);
    if (CharacterHealthBar* bar = _bar.get()) {
        bar->SetIsPlayer(isPlayer);
        bar->SetEnabled(true);
        bar->SetFull();
    }
}

float CharacterHealth::TakeDamage(float damage, bool isTrueDamage) {
    if (_health <= 0.f) return 0.f;
    // Damage 50 against armour 20 gives 40, or 50 when true; with 30 health left, 30 is removed.
    const float amount = damage * (isTrueDamage ? 1.f : 1.f - 0.01f * _amor);
    const float removed = amount < 1.f ? 1.f : std::min(amount, _health);
    _health -= removed;
    UpdateBar();
    if (_health <= 0.f) {
        // Health is already spent here, so a further hit dealt from a handler returns 0 at the top
        // and does not raise the event again.
        eventDie.Invoke();
        if (CharacterHealthBar* bar = _bar.get()) bar->SetEnabled(false);
    }
    return removed;
}

void CharacterHealth::HealOneShot(float health) {
    if (_maxHealth <= 0.f || _health <= 0.f) return;
    _health = std::min(_health + health, _maxHealth);
    UpdateBar();
    ShowHealing(true);
    _tween.Kill();
    _tween = Engine::Tweens::DelayedCall(kHealingShownSeconds, [this] { ShowHealing(false); }, false)
                 .SetLink(*this);
}

void CharacterHealth::Healing(float percentHealthPerSecond) {
    // A new timed heal replaces the running one, so their rates do not add up.
    StopRoutine(_healing);
    _healing = StartRoutine(HealingRoutine(_maxHealth * percentHealthPerSecond));
}

Engine::Routine CharacterHealth::HealingRoutine(float perSecond) {
    for (;;) {
        // The dead stay dead, and a full unit needs nothing.
        if (_health <= 0.f || _health >= _maxHealth) co_return;
        // At maximum 200 and a rate of 0.1, a unit at 150 goes to 170, 190 and 200, then the
        // routine ends without another wait.
        _health = std::min(_health + perSecond, _maxHealth);
        UpdateBar();
        ShowHealing(true);
        if (_health >= _maxHealth) {
            ShowHealing(false);
            co_return;
        }
        co_await Engine::WaitSeconds{1.f};
    }
}

void CharacterHealth::UpdateBar() {
    if (CharacterHealthBar* bar = _bar.get()) bar->SetValue(_maxHealth > 0.f ? _health / _maxHealth : 0.f);
}

void CharacterHealth::ShowHealing(bool shown) {
    if (Engine::GameObject* vfx = _vfxHealing.get()) vfx->SetActive(shown);
}

bool CharacterHealth::isHealingShown() const {
    const Engine::GameObject* vfx = _vfxHealing.get();
    return vfx && vfx->activeSelf();
}

}  // namespace Game
