#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/attack/BulletType.h"
#include "game/battle/attack/EnemyAttackType.h"

namespace Game {

class Bullet;
class Character;

// A unit's attack cycle against the target its Attack state gives it: a wait of the attack rate, the
// attack clip, the wind-up of the attack delay, then the blow (a melee hit or projectiles, a flame or
// a saw). Enabled only in the Attack state; its timers carry over between targets.
class CharacterAttack final : public Quorix::Framework::CachedComponent {
public:
    struct Settings {
        BulletType bulletType = BulletType::None;
        EnemyAttackType enemyAttackType = EnemyAttackType::None;
        // Spread of the shuriken fan, degrees.
        float angle = 15.f;
        // The unit's flame object (Flame), its saw skill (Saw); nullptr otherwise.
        Engine::GameObject* flameBullet = nullptr;
        Engine::Component* skillSaw = nullptr;
        // Muzzles; the first two serve a ranged enemy.
        std::vector<Engine::Transform*> attackPoints;
    };

    explicit CharacterAttack(Settings settings);

    // Ignored for an invalid target. Otherwise the wind-up starts over, a wait already run out ends at
    // once, and the unit turns to the target.
    void SetTarget(Character& target);
    Character* Target() const { return _target.get(); }
    void SetSpeedMultiple(float speedMultiple) { _speedMultiple = speedMultiple; }
    void SetEnabled(bool enabled) { Component::SetEnabled(enabled); }
    // One blow at the current target.
    void Attack();

    BulletType bulletType() const { return _bulletType; }
    // Copies of the unit's attack template one blow takes from the pool (a fan of three shurikens, a
    // double arrow's two); 0 for a melee hit, a flame or a saw.
    int projectilesPerAttack() const;
    Engine::GameObject* flameBullet() const { return _flameBullet.get(); }
    float readyTime() const { return _readyTime; }
    float delayTime() const { return _delayTime; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { _secondArrow.Reset(); }

private:
    // A projectile of the unit's attack template launched at the target (from the muzzle, if any).
    Bullet* Launch(Character& target, Engine::Transform* muzzle = nullptr);
    void PlayAttackSound() const;
    void AimFlame(Character& target);

    BulletType _bulletType;
    EnemyAttackType _enemyAttackType;
    float _angle;
    Engine::Ref<Engine::GameObject> _flameBullet;
    Engine::Ref<Engine::Component> _skillSaw;
    std::vector<Engine::Ref<Engine::Transform>> _attackPoints;
    Engine::Ref<Character> _character;
    Engine::Ref<Character> _target;
    float _readyTime = 0.f;
    float _delayTime = 0.f;
    float _deltaTime = 0.f;
    float _speedMultiple = 1.f;
    // The second arrow of a double arrow, due a moment after the first.
    Engine::Ref<Character> _secondArrow;
    float _secondArrowTime = 0.f;
};

}  // namespace Game
