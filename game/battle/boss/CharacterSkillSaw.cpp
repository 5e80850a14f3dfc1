/*
 * Damages player units by contact: the trigger callbacks keep a list of who is inside and hit once
 * on entry, while the Cut coroutine hits the whole list at each interval. Start works out the
 * damage and listens to the owner's state, which pauses the cutting or disables the component.
 * Enabling starts the coroutine; disabling stops it and empties the list.
 */
#include "game/battle/boss/CharacterSkillSaw.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/character/Character.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/state/CharacterStateManager.h"

namespace Game {

namespace {
constexpr const char* kTagPlayer = "Player";
}  // namespace

void CharacterSkillSaw::Start() {
    Character* owner = _owner.get();
    if (!owner) return;
    // This is the damage of one hit, not of a second: a final damage of 20 at the default interval
    // of 0.5 s gives 10. It is read once, so later changes to the owner's config do not reach it.
    _damagePerSecond = owner->config().attackDamageFinal() * _intervalTime;
    if (CharacterStateManager* states = owner->stateManager()) {
        states->OnStateChanged.Subscribe(this, &CharacterSkillSaw::Owner_OnStateChanged);
        _listening = true;
    }
}

void CharacterSkillSaw::OnDestroy() {
    Character* owner = _owner.get();
    if (CharacterStateManager* states = owner && _listening ? owner->stateManager() : nullptr)
        states->OnStateChanged.Unsubscribe(this, &CharacterSkillSaw::Owner_OnStateChanged);
}

void CharacterSkillSaw::Owner_OnStateChanged(CharacterState state) {
    if (state == CharacterState::Die) {
        SetEnabled(false);
        return;
    }
    _pauseSaw = state == CharacterState::Ice;
}

void CharacterSkillSaw::OnEnable() {
    StopRoutine(_routine);
    _routine = StartRoutine(Cut());
}

void CharacterSkillSaw::OnDisable() {
    StopRoutine(_routine);
    // Cleared so that the next enabling does not begin with a pause left from this one.
    _pauseSaw = false;
    _damagableLists.clear();
}

void CharacterSkillSaw::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!enabled() || !other.gameObject()->CompareTag(kTagPlayer)) return;
    Character* unit = other.gameObject()->GetComponent<Character>();
    if (!unit) return;
    // A unit listed twice would be cut twice per interval. The contact hit below lands even when
    // it is already listed.
    if (std::find(_damagableLists.begin(), _damagableLists.end(), Engine::Ref<Character>(unit)) == _damagableLists.end())
        _damagableLists.emplace_back(unit);
    Tick(*unit);
}

void CharacterSkillSaw::OnTriggerExit2D(Engine::Collider2D& other) {
    if (!other.gameObject()->CompareTag(kTagPlayer)) return;
    Character* unit = other.gameObject()->GetComponent<Character>();
    std::erase(_damagableLists, Engine::Ref<Character>(unit));
}

void CharacterSkillSaw::Tick(Character& unit) const { unit.TakeDamage(_damagePerSecond, false, false); }

Engine::Routine CharacterSkillSaw::Cut() {
    for (;;) {
        // After a thaw a full interval still passes before the next cut.
        co_await Engine::WaitWhile([this] { return _pauseSaw; });
        co_await Engine::WaitSeconds{_intervalTime};
        // Frozen during the wait: the blade stood still, so it cut nothing.
        if (_pauseSaw) continue;
        for (const Engine::Ref<Character>& ref : _damagableLists)
            if (Character* unit = ref.get()) Tick(*unit);
        // The dead and the vanished are dropped after the hits, since erasing inside the loop
        // above would invalidate its iterators.
        std::erase_if(_damagableLists, [](const Engine::Ref<Character>& ref) {
            const Character* unit = ref.get();
            const CharacterHealth* health = unit ? unit->health() : nullptr;
            return !health || health->Health() <= 0.f;
        });
    }
}

}  // namespace Game
