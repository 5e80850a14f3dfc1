#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// A healer enemy: while it is shown it heals every living enemy, itself included, by a share of
// their max health every few seconds.
class CharacteSkillHealing final : public Quorix::Framework::CachedComponent {
public:
    // `renderObj`: the healer's visible figure; the pulses stop once it is hidden.
    CharacteSkillHealing(Engine::GameObject* renderObj, float healingPerSecond, float healingTime)
        : _renderObj(renderObj), _healingPerSecond(healingPerSecond), _healingTime(healingTime) {}

protected:
    void OnEnable() override;

private:
    Engine::Routine Heal();

    Engine::Ref<Engine::GameObject> _renderObj;
    float _healingPerSecond;
    float _healingTime;
    Engine::RoutineHandle _routine;
};

}  // namespace Game
