#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/projectile/Bullet.h"

namespace Game {

// A projectile that, after each hit, turns toward another enemy near it, up to `maxRicochet` times.
// It never turns twice in a row toward the same collider, and stops at once with no one to turn to.
class RicochetBullet final : public Bullet {
public:
    RicochetBullet(Settings settings, int maxRicochet, float searchRadius = 2.f)
        : Bullet(std::move(settings)), _maxRicochet(maxRicochet), _searchRadius(searchRadius) {}

    void Construct(Character& owner, Character& target) override;
    void Construct(Character& owner, Character& target, Engine::Transform& startTransform) override;
    int ricochetCount() const { return _ricochetCount; }

protected:
    void Update() override { Move(_direction); }
    void OnDisable() override;
    void Collidable(Character& character) override;

private:
    int _maxRicochet;
    float _searchRadius;
    int _ricochetCount = 0;
    Engine::Vector3 _direction{};
    Engine::Ref<Engine::Collider2D> _lastTarget;
};

}  // namespace Game
