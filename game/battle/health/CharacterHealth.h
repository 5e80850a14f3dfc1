#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "framework/events/EventList.h"
#include "game/battle/health/CharacterHealthBar.h"

namespace Game {

// A unit's health: damage after armour with a minimum of 1, one-shot and over-time heals that never
// pass the maximum nor revive the dead, the bar that shows it, and the one death notification.
class CharacterHealth final : public Quorix::Framework::CachedComponent {
public:
    // Either may be nullptr (a unit without a bar, or without a healing effect).
    CharacterHealth(CharacterHealthBar* bar, Engine::GameObject* vfxHealing) : _bar(bar), _vfxHealing(vfxHealing) {}

    // Full health of `maxHealth`, armour `amor` (a percentage), the side's bar shown and full.
    void Construct(float maxHealth, bool isPlayer, float amor);

    // Removes damage x (1 - armor %) (whole damage when true), at least 1 and at most what is left;
    // the health actually removed. 0 for a dead unit. The hit that empties it raises eventDie once.
    float TakeDamage(float damage, bool isTrueDamage);
    // Heals `percentHealthPerSecond` x max health now and every second until full; nothing when full.
    void Healing(float percentHealthPerSecond);
    // Up to the maximum; nothing for a dead unit.
    void HealOneShot(float health);

    float Amor() const { return _amor; }
    float Health() const { return _health; }
    void SetHealth(float health) { _health = health; }
    float MaxHealth() const { return _maxHealth; }
    CharacterHealthBar* bar() const { return _bar.get(); }
    bool isHealingShown() const;

    Quorix::Framework::EventList<> eventDie;

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    Engine::Routine HealingRoutine(float perSecond);
    void UpdateBar();
    void ShowHealing(bool shown);

    Engine::Ref<CharacterHealthBar> _bar;
    Engine::Ref<Engine::GameObject> _vfxHealing;
    float _maxHealth = 0.f;
    float _health = 0.f;
    float _amor = 0.f;
    // Hides the healing effect a second after the last one-shot heal.
    Engine::Tween _tween;
    Engine::RoutineHandle _healing;
};

}  // namespace Game
