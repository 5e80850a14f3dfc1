/*
 * Flies a missile up with a linear tween and, when the tween completes, bursts it: camera shake,
 * sound, effect, then damage to the enemies found in a circle. The aim is fixed at launch, so
 * units that move during the flight are not followed. The object destroys itself as the last step
 * of the burst and serves for one launch.
 */
#include "game/battle/booster/Rocket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/events/battle/EventCameraShake.h"
#include "game/core/pool/GamePool.h"
#include "game/core/registry/FactoryBooster.h"

namespace Game {

namespace {
constexpr float kEffectSeconds = 3.f;
}  // namespace

// Taken here because Launch moves the rocket sideways, after which the original position could no
// longer be read from the transform.
void Rocket::Awake() { _startPosition = cachedTransform()->position(); }

void Rocket::Launch(Engine::Vector3 aim) {
    Engine::Transform* transform = cachedTransform();
    // Only x comes from the aim; with the height kept, the flight is purely vertical.
    transform->SetPosition({aim.x, transform->position().y, 0.f});
    _flight.Kill();
    // The tween ends at an absolute height: an aim at y 2.5 bursts at y 1.5.
    _flight = Engine::TransformTweens::MoveY(*transform, aim.y - s_landBelow, s_flightSeconds)
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete([this] { Explode(); })
                  .SetLink(*this);
}

void Rocket::Explode() {
    Quorix::Framework::StaticBus<EventCameraShake>::Post(EventCameraShake(CamShakeType::BOSS_0_ATTACK_1));
    Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::rocket(), false);
    const Engine::Vector3 at = cachedTransform()->position();
    GamePool::ShowFor(_effectExplosion, at, kEffectSeconds);
    Engine::Physics2D::OverlapCircleAll(at.xy(), FactoryBooster::rocketRad(),
                                        Engine::LayerMask::Bit(GameConstant::layerMaskEnemy()), _colliders);
    for (Engine::Collider2D* collider : _colliders) {
        Character* unit = collider->gameObject()->GetComponent<Character>();
        // The validity test has to come first: GetComponent may find no Character on the collider,
        // and isPlayer() would then be called on null.
        if (!CharacterExtensions::IsValidTarget(unit) || unit->isPlayer()) continue;
        const CharacterHealth* health = unit->health();
        // The share is a plain factor: 0.1 of a maximum health of 500 adds 50 to the fixed damage.
        const float maxHealth = health ? health->MaxHealth() : 0.f;
        unit->TakeDamage(FactoryBooster::rocketDmg() + maxHealth * FactoryBooster::damePercentHealthRocket(), false,
                         true);
    }
    _colliders.clear();
    Engine::GameObject::Destroy(cachedGameObject());
}

}  // namespace Game
