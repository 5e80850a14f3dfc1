#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class Character;

// The boss's lobbed pumpkin: it flies to a point and bursts there, hurting every living player unit
// within its circle by 1.2 x the thrower's final damage (armour applies).
class PumpkinBullet final : public Quorix::Framework::CachedComponent {
public:
    static constexpr float s_aoeDamage = 1.2f;
    // How long the burst shows where the pumpkin landed.
    static constexpr float s_effectSeconds = 3.f;

    // `effectExplosion` is the template of the burst, created where the pumpkin lands.
    explicit PumpkinBullet(std::string effectExplosion) : _effectExplosion(std::move(effectExplosion)) {}

    // Flies from where it is to `target` over `duration` seconds, linearly, then bursts.
    void Construct(Character& owner, Engine::Vector3 target, float duration);

    const std::string& effectExplosion() const { return _effectExplosion; }

    // Pumpkins in the air right now.
    static int liveCount() { return s_liveCount; }

protected:
    void Start() override;
    void OnEnable() override { ++s_liveCount; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Explode();

    std::string _effectExplosion;
    std::vector<Engine::Collider2D*> _colliders;
    Engine::Ref<Character> _owner;
    Engine::Ref<Engine::CircleCollider2D> _collider;
    Engine::Tween _flight;
    Engine::Tween _wait;

    static inline int s_liveCount = 0;
};

}  // namespace Game
