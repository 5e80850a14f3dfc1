/*
 * Flies a projectile out and back by its own stored direction. The first hit on an opponent
 * reverses that direction and sets the return flag; on the way back, a second hit or contact with
 * the thrower ends the flight.
 */
#include "game/battle/projectile/HatBullet.h"

#include "framework/events/StaticBus.h"
#include "game/battle/character/Character.h"
#include "game/core/events/battle/EventCameraShake.h"

namespace Game {

void HatBullet::Launch(Character& owner, Engine::Vector3 from, Character& target) {
    // Aim turns the object to face the target, so the rotation is saved and restored around it.
    const Engine::Quaternion rotation = cachedTransform()->rotation();
    _direction = Aim(owner, from, target);
    cachedTransform()->SetRotation(rotation);
}

void HatBullet::Construct(Character& owner, Character& target) { Launch(owner, owner.position(), target); }

void HatBullet::Construct(Character& owner, Character& target, Engine::Transform& startTransform) {
    Launch(owner, startTransform.position(), target);
}

void HatBullet::Destruct() {
    _isTurnBack = false;
    Bullet::Destruct();
}

void HatBullet::OnDisable() {
    Bullet::OnDisable();
    // Cleared here too, so a reused hat starts on its outward leg however it was switched off.
    _isTurnBack = false;
    _tween.Kill();
}

void HatBullet::Collidable(Character& character) {
    if (!enabled()) return;
    if (IsOpponent(character)) {
        Hit(character);
        Quorix::Framework::StaticBus<EventCameraShake>::Post(EventCameraShake(CamShakeType::BOSS_0_ATTACK_1));
        if (_isTurnBack) {
            if (_disableOnCollision) SetEnabled(false);
            DestructAfter(_destructDelay);
            return;
        }
        // The timer is left alone, so the lifetime from launch covers both legs.
        _direction = -_direction;
        _isTurnBack = true;
        return;
    }
    if (&character == _owner.get() && _isTurnBack) Destruct();
}

}  // namespace Game
