#pragma once

#include "game/battle/projectile/Bullet.h"

namespace Game {

// The boss's boomerang: it hits the first opponent, flies back along the same line, may hit one more
// on the way back (which ends it), and is caught when it reaches its thrower.
class HatBullet final : public Bullet {
public:
    using Bullet::Bullet;

    void Construct(Character& owner, Character& target) override;
    void Construct(Character& owner, Character& target, Engine::Transform& startTransform) override;
    void Destruct() override;
    bool isTurnBack() const { return _isTurnBack; }

protected:
    void Update() override { Move(_direction); }
    void OnDisable() override;
    void Collidable(Character& character) override;

private:
    // Like the base launch, but the hat keeps its own direction and is not turned.
    void Launch(Character& owner, Engine::Vector3 from, Character& target);

    Engine::Vector3 _direction{};
    bool _isTurnBack = false;
};

}  // namespace Game
