/*
 * Moves a thrown object to a point and bursts it there. Construct starts the flight, its
 * completion starts a short wait, and the wait calls Explode, which shakes the camera, plays the
 * sound and effect, damages the units found in the circle and deactivates the object. Both tweens
 * are killed on disable, so a burst cannot fire afterwards.
 */
#include "game/battle/projectile/PumpkinBullet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/events/battle/EventCameraShake.h"
#include "game/core/pool/GamePool.h"

namespace Game {

void PumpkinBullet::Start() { _collider = GetComponentInChildren<Engine::CircleCollider2D>(true); }

void PumpkinBullet::OnDisable() {
    --s_liveCount;
    _flight.Kill();
    _wait.Kill();
}

void PumpkinBullet::OnDestroy() {
    _flight.Kill();
    _wait.Kill();
}

// The flight starts from the current position, so the caller places the object first.
void PumpkinBullet::Construct(Character& owner, Engine::Vector3 target, float duration) {
    _owner = &owner;
    // A relaunch may find either stage still pending, and a leftover one would burst the new throw
    // early.
    _flight.Kill();
    _wait.Kill();
    _flight = Engine::TransformTweens::Move(*cachedTransform(), target, duration)
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete([this] {
                      // One frame's time after landing, so the landing is seen before the burst.
                      _wait = Engine::Tweens::DelayedCall(Engine::Time::unscaledDeltaTime(), [this] { Explode(); })
                                  .SetLink(*this);
                  });
}

void PumpkinBullet::Explode() {
    Quorix::Framework::StaticBus<EventCameraShake>::Post(EventCameraShake(CamShakeType::BOSS_0_ATTACK_1));
    const Engine::Vector3 at = cachedTransform()->position();
    const Engine::CircleCollider2D* circle = _collider.get();
    const Engine::Vector3 scale = cachedTransform()->lossyScale();
    // Converts the local radius to world size by the larger axis, ignoring mirroring: radius 0.5
    // at scale (2, -3) gives 1.5. Without a collider the radius is 0.
    const float radius = circle ? circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y)) : 0.f;
    Engine::Physics2D::OverlapCircleAll(at.xy(), radius, Engine::LayerMask::Bit(GameConstant::layerMaskPlayer()),
                                        _colliders);
    Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::rocket(), false);
    GamePool::ShowFor(_effectExplosion, at, s_effectSeconds);
    const Character* owner = _owner.get();
    // With the owner gone the burst still shows but carries zero damage; a final damage of 100
    // gives 120.
    const float damage = owner ? owner->config().attackDamageFinal() * s_aoeDamage : 0.f;
    for (Engine::Collider2D* collider : _colliders) {
        Character* unit = collider->gameObject()->GetComponent<Character>();
        if (CharacterExtensions::IsValidTarget(unit)) unit->TakeDamage(damage, false, false);
    }
    // These are bare pointers, so none are kept beyond the burst.
    _colliders.clear();
    cachedGameObject()->SetActive(false);
}

}  // namespace Game
