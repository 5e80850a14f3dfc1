#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/state/CharacterState.h"

namespace Engine {
class Collider2D;
}

namespace Game {

class Character;

// A saw enemy's blade: switched on by the unit's attack, it cuts every player unit inside its
// trigger once on contact and again every interval, by the owner's damage per interval (armour
// applies). Frozen with its owner; off for good when the owner dies.
class CharacterSkillSaw final : public Quorix::Framework::CachedComponent {
public:
    explicit CharacterSkillSaw(Character* owner, float intervalTime = 0.5f) : _owner(owner), _intervalTime(intervalTime) {}

    const std::vector<Engine::Ref<Character>>& damagableLists() const { return _damagableLists; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    Engine::Routine Cut();
    void Tick(Character& unit) const;
    void Owner_OnStateChanged(CharacterState state);

    Engine::Ref<Character> _owner;
    float _intervalTime;
    std::vector<Engine::Ref<Character>> _damagableLists;
    Engine::RoutineHandle _routine;
    float _damagePerSecond = 0.f;
    bool _pauseSaw = false;
    bool _listening = false;
};

}  // namespace Game
