#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/character/ICharacterCollidable.h"

namespace Game {

class BulletTrail;
class Character;
class CharacterConfig;

// A pooled projectile that flies on its own along its right axis and hurts the first opponent whose
// collider it touches, whoever it was aimed at. After a hit its body hides while the hit effect
// plays, then it goes back to the pool; one that hits nothing goes back after its lifetime.
class Bullet : public Quorix::Framework::CachedComponent, public ICharacterCollidable {
public:
    struct Settings {
        // Distance ahead of the shooter at which it appears.
        float offset = 0.f;
        float moveSpeed = 10.f;
        float destructSelfDuration = 3.f;
        // Between a hit and the return to the pool: the hit effect's time.
        float destructDelay = 0.5f;
        Engine::GameObject* objRenderer = nullptr;
        Engine::GameObject* objHit = nullptr;
        std::vector<Engine::ParticleSystem*> particles;
        // A trail left behind to fade when the projectile stops; may be nullptr. It is hidden, not
        // destroyed, when faded (deactiveOnly), and taken back at the next launch.
        BulletTrail* trail = nullptr;
        bool disableOnCollision = true;
    };

    explicit Bullet(Settings settings);

    void OnCollide(Character& character) override { Collidable(character); }

    // Launch from the shooter at the target: placed `offset` ahead of the shooter, facing the target,
    // lifetime started.
    virtual void Construct(Character& owner, Character& target);
    // The same, measured and placed from a muzzle.
    virtual void Construct(Character& owner, Character& target, Engine::Transform& startTransform);
    // Re-aims a launched projectile (a shuriken of a fan); the lifetime runs on.
    void Construct(Engine::Vector3 direction);

    // Flying (body shown, hit effect hidden, particles emitting, moving, hitting) or not.
    void SetEnabled(bool enabled);
    // Back to the pool.
    virtual void Destruct();

    bool isPlayer() const { return _isPlayer; }
    Character* owner() const { return _owner.get(); }
    // Projectiles in flight right now, of every kind.
    static int liveCount() { return s_liveCount; }
    // The longest a launched copy stays out of the pool: its lifetime, then a hit's effect at its end.
    float longestLife() const { return _destructSelfDuration + _destructDelay; }

protected:
    void Update() override;
    void OnEnable() override { ++s_liveCount; }
    void OnDisable() override;
    void OnDestroy() override { _tween.Kill(); }

    virtual void Collidable(Character& character);

    // Shooter, side and direction (from `from` toward the target), placed `offset` ahead of `from`.
    Engine::Vector3 Aim(Character& owner, Engine::Vector3 from, Character& target);
    void Place(Engine::Vector3 from, Engine::Vector3 direction);
    // A living opponent of the shooter.
    bool IsOpponent(const Character& character) const;
    // The damage of a hit and, for the player's side, the hit sound.
    void Hit(Character& character);
    void DestructAfter(float seconds);
    void Move(Engine::Vector3 direction);
    // Takes the trail back onto the projectile, emitting; or leaves it behind to fade.
    void AttachTrail(bool attached);

    float _offset;
    float _moveSpeed;
    float _destructSelfDuration;
    float _destructDelay;
    bool _disableOnCollision;
    bool _isPlayer = true;
    const CharacterConfig* _ownerConfig = nullptr;
    Engine::Ref<Character> _owner;
    Engine::Tween _tween;

private:
    Engine::Ref<Engine::GameObject> _objRenderer;
    Engine::Ref<Engine::GameObject> _objHit;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    Engine::Ref<BulletTrail> _trail;

    static inline int s_liveCount = 0;
};

}  // namespace Game
