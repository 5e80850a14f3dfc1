/*
 * Runs a unit's attack as two countdowns stepped by Update. The ready time runs out first and
 * starts the attack clip, then the delay time runs out, and the next frame calls Attack, which
 * rearms both and strikes. Attack picks a melee hit, muzzle shots or the bullet type's own
 * behaviour, and projectiles go through Launch, which draws them from the pool. SetTarget supplies
 * the target and may shorten the wait. The second shot of a double arrow has its own timer, apart
 * from this cycle.
 */
#include "game/battle/attack/CharacterAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/battle/projectile/Bullet.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/pool/GamePool.h"

namespace Game {

using Quorix::Framework::AudioManager;
using Quorix::Framework::FactoryAudio;

namespace {
// Seconds of game time; the attack speed multiple does not shorten it.
constexpr float kSecondArrowDelay = 0.1f;
// A fresh target is attacked almost at once.
constexpr float kReadyAtOnce = 0.001f;
}  // namespace

CharacterAttack::CharacterAttack(Settings settings)
    : _bulletType(settings.bulletType),
      _enemyAttackType(settings.enemyAttackType),
      _angle(settings.angle),
      _flameBullet(settings.flameBullet),
      _skillSaw(settings.skillSaw) {
    for (Engine::Transform* point : settings.attackPoints) _attackPoints.emplace_back(point);
}

void CharacterAttack::Awake() { _character = GetComponent<Character>(); }

// A wait still running is kept, so switching targets does not earn an earlier blow. One that ran
// out is set just above zero rather than left there, because Update starts the clip only in the
// frame the wait crosses zero.
void CharacterAttack::SetTarget(Character& target) {
    if (!CharacterExtensions::IsValidTarget(&target)) return;
    _target = &target;
    Character* self = _character.get();
    if (!self) return;
    _delayTime = self->config().attackDelay();
    if (_readyTime <= 0.f) _readyTime = kReadyAtOnce;
    if (CharacterRenderer* renderer = self->render()) renderer->FlipAt(target.position());
}

void CharacterAttack::Update() {
    Character* self = _character.get();
    if (!self) return;
    // Handled before the target check, so the arrow still leaves when the current target is no
    // longer valid.
    if (Character* second = _secondArrow.get()) {
        _secondArrowTime -= Engine::Time::deltaTime();
        if (_secondArrowTime <= 0.f) {
            // Cleared before launching, so each double arrow sends its second shot once.
            _secondArrow.Reset();
            // Aimed where the target stands even if it fell meanwhile: it flies on to whoever is behind.
            if (second->gameObject()->activeInHierarchy()) Launch(*second);
        }
    }
    Character* target = _target.get();
    if (!CharacterExtensions::IsValidTarget(target)) return;
    // Scales both countdowns: at a multiple of 2, a rate of 1 s and a delay of 0.3 s pass in about
    // 0.5 s and 0.15 s. Each frame advances only one of them, and time left over is not carried
    // into the next phase.
    _deltaTime = Engine::Time::deltaTime() * _speedMultiple;
    if (_readyTime > 0.f) {
        _readyTime -= _deltaTime;
        if (_readyTime <= 0.f)
            if (CharacterAnimation* anim = self->anim(); anim && !anim->isCurrentAnimAttack()) anim->PlayAttack();
    } else if (_delayTime > 0.f) {
        _delayTime -= _deltaTime;
    } else {
        Attack();
    }
    // The flame is turned in every frame with a valid target, not just at a blow, so it follows a
    // moving target.
    if (_bulletType == BulletType::Flame) AimFlame(*target);
}

void CharacterAttack::AimFlame(Character& target) {
    Engine::GameObject* flame = _flameBullet.get();
    Character* self = _character.get();
    if (!flame || !self) return;
    // The flame burns by itself once lit, so a dying unit has to put it out here.
    if (self->stateManager() && self->stateManager()->currentState() == CharacterState::Die) {
        flame->SetActive(false);
        return;
    }
    Engine::Transform* transform = flame->transform();
    const Engine::Vector3 to = target.position() - transform->position();
    // The flame's up axis points at the target: signed angle from +y.
    const float degrees = std::atan2(-to.x, to.y) * Engine::Mathf::Rad2Deg;
    // A target straight to the right, to = (1, 0), gives atan2(-1, 0) = -90 degrees, which turns
    // the up axis onto +x.
    transform->SetEulerAngles({0.f, 0.f, degrees});
}

void CharacterAttack::Attack() {
    Character* self = _character.get();
    Character* target = _target.get();
    if (!self || !target) return;
    const CharacterConfig& config = self->config();
    // Both timers are rearmed before any branch, so every kind of blow, even Chase with its early
    // return, starts a new cycle instead of striking again next frame.
    _readyTime = config.attackRate();
    _delayTime = config.attackDelay();
    // No projectile template means a melee unit; this comes first, so the enemy and bullet types
    // count only for units with a template.
    if (config.attackTemplate().empty()) {
        target->TakeDamage(config, false);
        AudioManager::Play(FactoryAudio::characterMeleeAttack(), false);
        return;
    }
    if (_enemyAttackType == EnemyAttackType::Ranged) {
        for (std::size_t i = 0; i < _attackPoints.size() && i < 2; ++i) Launch(*target, _attackPoints[i].get());
        AudioManager::Play(FactoryAudio::characterMeleeAttack(), false);
        return;
    }
    switch (_bulletType) {
        case BulletType::None:
            Launch(*target);
            break;
        case BulletType::Shuriken: {
            // Launch has already constructed each bullet against the target; the second Construct
            // gives it its own direction. With the target straight up, aim is 90, and a spread of
            // 15 sends the three at 75, 90 and 105 degrees.
            const Engine::Vector3 to = target->position() - self->position();
            const float aim = std::atan2(to.y, to.x) * Engine::Mathf::Rad2Deg;
            for (int i = -1; i <= 1; ++i) {
                Bullet* bullet = Launch(*target);
                if (!bullet) continue;
                const float radians = (aim + float(i) * _angle) * Engine::Mathf::Deg2Rad;
                bullet->Construct(Engine::Vector3{std::cos(radians), std::sin(radians), 0.f});
            }
            break;
        }
        case BulletType::DoubleArrow:
            Launch(*target);
            // Remembers this blow's target, so a SetTarget before the delay ends does not redirect
            // the second arrow. Disabling the component drops it.
            _secondArrow = target;
            _secondArrowTime = kSecondArrowDelay;
            break;
        case BulletType::Flame:
            if (Engine::GameObject* flame = _flameBullet.get(); flame && !flame->activeSelf()) flame->SetActive(true);
            break;
        case BulletType::Saw:
            if (Engine::Component* saw = _skillSaw.get(); saw && !saw->enabled()) saw->SetEnabled(true);
            break;
        case BulletType::Chase:
            return;
    }
    PlayAttackSound();
}

// Repeats the order of choices in Attack without launching anything, so a change to the shots
// there has to be made here as well.
int CharacterAttack::projectilesPerAttack() const {
    const Character* self = _character.get();
    if (!self || self->config().attackTemplate().empty()) return 0;
    if (_enemyAttackType == EnemyAttackType::Ranged) return int(std::min<std::size_t>(_attackPoints.size(), 2));
    switch (_bulletType) {
        case BulletType::None:
            return 1;
        case BulletType::Shuriken:
            return 3;
        case BulletType::DoubleArrow:
            return 2;
        case BulletType::Flame:
        case BulletType::Saw:
        case BulletType::Chase:
            return 0;
    }
    return 0;
}

// Needs a live _character, which Attack has checked before it calls this.
void CharacterAttack::PlayAttackSound() const {
    const Character* self = _character.get();
    const std::string& id = self->config().id();
    const Quorix::Framework::AudioConfig& sound = id == "13"   ? FactoryAudio::AttackId3()
                                                 : id == "14" ? FactoryAudio::AttackId4()
                                                 : id == "15" ? FactoryAudio::AttackId5()
                                                 : id == "17" ? FactoryAudio::AttackId6()
                                                              : FactoryAudio::characterRangedAttack();
    AudioManager::Play(sound, false);
}

// Returns nullptr when the unit is gone, the pool yields no item or the item carries no Bullet, so
// a caller that uses the result must check it.
Bullet* CharacterAttack::Launch(Character& target, Engine::Transform* muzzle) {
    Character* self = _character.get();
    if (!self) return nullptr;
    GamePoolItem* item = GamePool::GetItem(self->config().attackTemplate());
    Bullet* bullet = item ? item->GetComponent<Bullet>() : nullptr;
    if (!bullet) return nullptr;
    if (muzzle)
        bullet->Construct(*self, target, *muzzle);
    else
        bullet->Construct(*self, target);
    return bullet;
}

}  // namespace Game
