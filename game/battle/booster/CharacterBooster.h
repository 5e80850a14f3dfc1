#pragma once

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/state/CharacterState.h"
#include "game/core/events/battle/EventBoosterActive.h"

namespace Game {

class Character;

// A unit's answer to the boosters: a player unit speeds its attacks and clips up for a while (a
// new boost restarts the timer) or heals over time; an enemy freezes. Shows the boost effect while
// boosted and the freeze effect while frozen; a unit that dies or leaves loses its boost.
class CharacterBooster final : public Quorix::Framework::CachedComponent {
public:
    // `vfxAttackSpeed`: template of the boost effect, made under the unit on its first boost (empty
    // for none). `vfxFreeze`: the unit's freeze effect object; may be nullptr.
    CharacterBooster(std::string vfxAttackSpeed, Engine::GameObject* vfxFreeze)
        : _vfxAttackSpeed(std::move(vfxAttackSpeed)), _vfxFreeze(vfxFreeze) {}

    // Ends a running boost at once.
    void Deactive();
    bool isBoosted() const { return _tween.IsActive(); }
    bool isFreezeShown() const;
    bool isBoostShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { Deactive(); }
    void OnDestroy() override;

private:
    void AttackSpeed();
    void SetSpeed(float multiple);
    void StaticBus_BoosterActive(const EventBoosterActive& e);
    void StateManager_OnStateChanged(CharacterState state);

    std::string _vfxAttackSpeed;
    Engine::Ref<Engine::GameObject> _vfxFreeze;
    Engine::Ref<Character> _character;
    Engine::Ref<Engine::GameObject> _objAttackSpeed;
    // The end of the running boost.
    Engine::Tween _tween;
    bool _listening = false;
};

}  // namespace Game
