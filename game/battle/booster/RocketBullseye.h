#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/CachedComponent.h"
#include "game/core/events/battle/EventBoosterActive.h"

namespace Game {

// Launches the scene's area boosters: the rocket, aimed at the thickest spot of the enemies, and
// the knock-back wave that sweeps up the field from `startPoint`.
class RocketBullseye final : public Quorix::Framework::CachedComponent {
public:
    // Where the rocket lands with no enemy about (its aim point, before it drops below it).
    static constexpr Engine::Vector3 s_noEnemyAim{0.f, 2.5f, 0.f};
    // Enemies this close together make a pair worth a rocket.
    static constexpr float s_pairDistance = 1.f;
    static constexpr Engine::Vector3 s_knockBackEnd{0.f, 10.f, 0.f};

    // Templates: the rocket (a Rocket) and the wave (a KnockBackInstance).
    RocketBullseye(std::string rocketTemplate, std::string knockBackTemplate, Engine::Transform* startPoint)
        : _rocketTemplate(std::move(rocketTemplate)),
          _knockBackTemplate(std::move(knockBackTemplate)),
          _startPoint(startPoint) {}

    // The rocket's aim point among the roster's enemies now.
    static Engine::Vector3 AimPoint();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LaunchRocket();
    void LaunchKnockBack();
    void StaticBus_BoosterActive(const EventBoosterActive& e);

    std::string _rocketTemplate;
    std::string _knockBackTemplate;
    Engine::Ref<Engine::Transform> _startPoint;
};

}  // namespace Game
