#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Engine {
class Collider2D;
}

namespace Game {

// The rocket booster's missile: it flies straight up to a point in a second and bursts there,
// hurting every enemy within the booster's radius by its fixed damage plus a share of the victim's
// maximum health, armour ignored.
class Rocket final : public Quorix::Framework::CachedComponent {
public:
    static constexpr float s_flightSeconds = 1.f;
    // The blast lands this far below the aim point, so the bottom of the crowd is hit too.
    static constexpr float s_landBelow = 1.f;

    // `effectExplosion`: game-pool item of the burst, shown where the rocket bursts (none when the
    // scene's pool lacks it).
    explicit Rocket(std::string effectExplosion) : _effectExplosion(std::move(effectExplosion)) {}

    // Jumps below `aim` (keeping its height), then flies up to s_landBelow under it.
    void Launch(Engine::Vector3 aim);
    Engine::Vector3 startPosition() const { return _startPosition; }

protected:
    void Awake() override;
    void OnDestroy() override { _flight.Kill(); }

private:
    void Explode();

    std::string _effectExplosion;
    Engine::Vector3 _startPosition{};
    Engine::Tween _flight;
    std::vector<Engine::Collider2D*> _colliders;
};

}  // namespace Game
