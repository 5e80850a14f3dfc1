/*
 * Launches, flies and retires a pooled projectile. Aim records the shooter's side and config,
 * places the projectile, starts its lifetime and switches it to flying; Update then moves it along
 * its right axis. A collision with the other side deals damage, normally switches flying off, and
 * replaces the lifetime with the shorter wait of the hit effect. Both timers end in Destruct,
 * which deactivates the object.
 */
#include "game/battle/projectile/Bullet.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "game/battle/character/Character.h"
#include "game/battle/projectile/BulletTrail.h"
#include "game/battle/character/CharacterExtensions.h"

namespace Game {

Bullet::Bullet(Settings settings)
    : _offset(settings.offset),
      _moveSpeed(settings.moveSpeed),
      _destructSelfDuration(settings.destructSelfDuration),
      _destructDelay(settings.destructDelay),
      _disableOnCollision(settings.disableOnCollision),
      _objRenderer(settings.objRenderer),
      _objHit(settings.objHit),
      _trail(settings.trail) {
    for (Engine::ParticleSystem* particle : settings.particles) _particles.emplace_back(particle);
}

void Bullet::OnDisable() {
    --s_liveCount;
}

Engine::Vector3 Bullet::Aim(Character& owner, Engine::Vector3 from, Character& target) {
    _owner = &owner;
    // Hit reads the damage from this pointer and not from _owner, so the config has to outlive the
    // flight.
    _ownerConfig = &owner.config();
    _isPlayer = owner.isPlayer();
    const Engine::Vector3 direction = CharacterExtensions::DirectionTo(from, target.position());
    Place(from, direction);
    DestructAfter(_destructSelfDuration);
    // Comes after Place, so the particles and the trail start at the launch point and not where
    // the last flight ended.
    SetEnabled(true);
    return direction;
}

void Bullet::Construct(Character& owner, Character& target) { Aim(owner, owner.position(), target); }

void Bullet::Construct(Character& owner, Character& target, Engine::Transform& startTransform) {
    Aim(owner, startTransform.position(), target);
}

// Needs an earlier launch for its owner and does nothing without one. It measures from the owner's
// own position, even if that launch used a muzzle.
void Bullet::Construct(Engine::Vector3 direction) {
    if (Character* owner = _owner.get()) Place(owner->position(), direction);
}

void Bullet::Place(Engine::Vector3 from, Engine::Vector3 direction) {
    Engine::Transform* transform = cachedTransform();
    Engine::Vector3 at = from + direction * _offset;
    // Keeps the starting depth whatever z the direction carries.
    at.z = from.z;
    transform->SetPosition(at);
    // Turns the right axis onto the direction, which Update flies along: (0, 1) gives 90 degrees.
    transform->SetEulerAngles({0.f, 0.f, std::atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg});
}

void Bullet::SetEnabled(bool enabled) {
    if (Engine::GameObject* body = _objRenderer.get()) body->SetActive(enabled);
    if (Engine::GameObject* hit = _objHit.get()) hit->SetActive(!enabled);
    for (const Engine::Ref<Engine::ParticleSystem>& ref : _particles) {
        Engine::ParticleSystem* particles = ref.get();
        if (!particles) continue;
        particles->SetEmissionEnabled(enabled);
        if (enabled) particles->Play();
    }
    // Must run before the component's own flag changes: AttachTrail(false) reads enabled() to tell
    // whether the projectile was still flying.
    AttachTrail(enabled);
    Component::SetEnabled(enabled);
}

void Bullet::AttachTrail(bool attached) {
    BulletTrail* trail = _trail.get();
    if (!trail) return;
    if (!attached) {
        // Only a flying projectile leaves its trail behind.
        if (enabled() && trail->cachedTransform()->parent() == cachedTransform()) trail->SetEnabled(true);
        return;
    }
    // Disabled before its object is activated below, because enabling a trail detaches it and
    // starts its fade.
    trail->SetEnabled(false);
    Engine::Transform* own = trail->cachedTransform();
    own->SetParent(cachedTransform(), false);
    own->SetLocalPosition(Engine::Vector3{});
    trail->cachedGameObject()->SetActive(true);
    if (Engine::ParticleSystem* particle = trail->particle()) {
        Engine::Color color = particle->startColor();
        // The last fade lowered the alpha, so it is restored for the new flight.
        color.a = 1.f;
        particle->SetStartColor(color);
        particle->SetEmissionEnabled(true);
        particle->Play();
    }
}

void Bullet::Destruct() {
    _tween.Kill();
    cachedGameObject()->SetActive(false);
}

void Bullet::DestructAfter(float seconds) {
    // One timer at a time: with the default settings, a hit 1 s into the 3 s lifetime retires the
    // projectile at 1.5 s, and a hit at 2.9 s at 3.4 s.
    _tween.Kill();
    _tween = Engine::Tweens::DelayedCall(seconds, [this] { Destruct(); }, false).SetLink(*this);
}

void Bullet::Move(Engine::Vector3 direction) {
    Engine::Transform* transform = cachedTransform();
    transform->SetPosition(transform->position() + direction * (_moveSpeed * Engine::Time::deltaTime()));
}

void Bullet::Update() { Move(cachedTransform()->right()); }

bool Bullet::IsOpponent(const Character& character) const {
    // A projectile switched off by a hit still exists while its effect plays, and the enabled()
    // test keeps it from hitting again.
    return enabled() && character.isPlayer() != _isPlayer;
}

void Bullet::Hit(Character& character) {
    if (_isPlayer) Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::characterRangedBulletHit(), false);
    if (_ownerConfig) character.TakeDamage(*_ownerConfig, false);
}

void Bullet::Collidable(Character& character) {
    if (!IsOpponent(character)) return;
    Hit(character);
    // When this is off, the projectile flies on and can hit others, each hit restarting the wait
    // below.
    if (_disableOnCollision) SetEnabled(false);
    DestructAfter(_destructDelay);
}

}  // namespace Game
