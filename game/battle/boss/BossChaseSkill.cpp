/*
 * Runs the boss's skill as a small state machine: Update waits for the boss to arrive, keeps the
 * target and the cooldown, and lets TickSkill change phase whenever the phase timer runs out.
 * Tweens do the charge and the return, while delayed calls release the hat and restore the idle
 * clip. Movement is steered through _isNeedMove, which Update passes on to the movement component.
 * DeadActive is the common way out for death, ice, battle end and disabling, and can be called
 * again when nothing is running.
 */
#include "game/battle/boss/BossChaseSkill.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/events/StaticBus.h"
#include "game/battle/boss/BossAnimation.h"
#include "game/battle/boss/BossTakeDamge.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/battle/character/CharacterMovement.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/projectile/HatBullet.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/boot/GameManager.h"
#include "game/core/events/battle/EventCameraShake.h"
#include "game/core/pool/GamePool.h"

namespace Game {

using Quorix::Framework::StaticBus;

BossChaseSkill::BossChaseSkill(const Settings& settings)
    : _skillCooldown(settings.skillCooldown),
      _timeDelayFireBullet(settings.timeDelayFireBullet),
      _timeDelayPhase2(settings.timeDelayPhase2),
      _hatTemplateRef(settings.hatTemplateRef),
      _bulletSpawnPoint(settings.bulletSpawnPoint),
      _vfxGored(settings.vfxGored),
      _bossTakeDamge(settings.bossTakeDamge) {}

void BossChaseSkill::Awake() {
    _character = GetComponent<Character>();
    _bossAnimation = GetComponent<BossAnimation>();
    StaticBus<EventBoosterActive>::Subscribe(this, &BossChaseSkill::StaticBus_BoosterActive);
    StaticBus<EventBattleResult>::Subscribe(this, &BossChaseSkill::StaticBus_BattleResult);
}

void BossChaseSkill::OnDestroy() {
    // Both subscriptions last from Awake to here, so events also arrive while the boss is
    // inactive; the handlers check for that themselves.
    StaticBus<EventBoosterActive>::Unsubscribe(this, &BossChaseSkill::StaticBus_BoosterActive);
    StaticBus<EventBattleResult>::Unsubscribe(this, &BossChaseSkill::StaticBus_BattleResult);
    // The callbacks of both tweens capture this component and must not run after it.
    _tween.Kill();
    _sequenceBulletHat.Kill();
}

void BossChaseSkill::Start() {
    // Only the first thing lacking is reported. The order matters for the manager: its instance is
    // tested before ChaseSkillEnd is called on it.
    const char* missing = !_character                           ? "its unit"
                          : !_bossAnimation                     ? "its second clips (BossAnimation)"
                          : !GameManager::BossPos()             ? "the scene's BossPos point"
                          : !GameManager::instance() || !GameManager::instance()->ChaseSkillEnd()
                              ? "the scene's ChaseSkillEnd point"
                          : !_bulletSpawnPoint                  ? "its hat spawn point"
                          : !GamePool::HasItem(_hatTemplateRef) ? "its hat template"
                                                                : nullptr;
    if (!missing) {
        // Update does nothing until this is set, so it can use the boss point without testing it
        // for null.
        _ready = true;
        return;
    }
    const std::string id = _character ? _character->config().id() : "?";
    Engine::Log::Error("Boss " + id + ": the chase skill lacks " + missing + " ('" + _hatTemplateRef +
                       "'); the boss fights with its ordinary attack");
    SetEnabled(false);
}

void BossChaseSkill::OnEnable() {
    SetHitbox(false);
    // A boss that is enabled again has to walk to the boss point anew before its first skill.
    _isFirstTimeMoveToAttackPos = false;
    _isNeedMove = true;
}

void BossChaseSkill::Update() {
    Character* boss = _character.get();
    if (!_ready || !boss) return;
    if (!_isFirstTimeMoveToAttackPos) {
        // Only the height counts. With the boss point at y 3, a boss at 3.5 keeps walking and one
        // at 3.05 has arrived; one already below the point passes at once.
        if (boss->position().y - GameManager::BossPos()->position().y > s_arriveMargin) return;
        // No target is needed yet: one is looked for further down, and the hat leaves only
        // s_shootDelay seconds after the clip starts.
        StartSkill();
        _isFirstTimeMoveToAttackPos = true;
        _timeCounter = _skillCooldown;
    }
    const float dt = Engine::Time::deltaTime();
    // Counted from the start of a skill, not from its end, and also while the boss is frozen, so a
    // throw can follow soon after the thaw.
    _timeCounter -= dt;
    const CharacterHealth* health = boss->health();
    if (health && health->Health() <= 0.f) {
        // Reached again on each update while the health stays at zero; the repeat finds nothing
        // left to stop.
        DeadActive();
        return;
    }
    CharacterStateManager* states = boss->stateManager();
    // A boss without a state manager counts as idle and so may act.
    const CharacterState state = states ? states->currentState() : CharacterState::Idle;
    const bool acting = state != CharacterState::Die && state != CharacterState::Win && state != CharacterState::Ice;
    // Within Charge the stop is the wanted pause after the run, and TickSkill ends it.
    if (acting && _speedStopped && _phase != Phase::Charge) {
        // A break-off left the figure stopped; it moves again once it is free.
        if (CharacterAnimation* anim = boss->anim()) anim->SetTimeScale(_previousTimeScale);
        _speedStopped = false;
    }
    if (acting && !CharacterBattleManager::Players().empty()) {
        // A valid target is kept even when another unit comes nearer; a new one is sought only
        // once it is lost.
        if (!CharacterExtensions::IsValidTarget(_target.get())) _target.Reset();
        if (!_target) _target = CharacterBattleManager::GetClosestCharacter(*boss);
        // With no target the counter stays below zero, so the skill starts as soon as one is
        // found.
        if (_timeCounter <= 0.f && _target) {
            StartSkill();
            _timeCounter = _skillCooldown;
        }
        // Set on each acting update, so code elsewhere in this class changes _isNeedMove and need
        // not touch the component. A change made by TickSkill below takes effect on the next
        // update.
        if (CharacterMovement* movement = boss->movement()) movement->SetEnabled(_isNeedMove);
    }
    TickSkill(dt);
}

void BossChaseSkill::StartSkill() {
    // Stops a charge or return still moving the boss, which would pull it along during the throws.
    _tween.Kill();
    _phase = Phase::Throw;
    _throwIndex = 0;
    BeginThrow();
}

void BossChaseSkill::BeginThrow() {
    if (BossAnimation* anim = _bossAnimation.get()) anim->PlayShoot([this] { CharacterShoot(); });
    _isNeedMove = false;
    // Measured from the start of the clip, not from the release of the hat. It has to exceed
    // BossAnimation::s_shootDelay, or the next PlayShoot cancels this throw before the hat leaves.
    _phaseTimer = _timeDelayFireBullet;
}

// Each phase sets the timer for its own length, and the step taken at zero begins the next one.
// With a throw delay and a walk of 2 s each, throws begin at about 0, 2 and 4 s, the walk at 6 s
// and the charge at 8 s, unless the cooldown restarts the skill first.
void BossChaseSkill::TickSkill(float dt) {
    if (_phase == Phase::None) return;
    _phaseTimer -= dt;
    if (_phaseTimer > 0.f) return;
    Character* boss = _character.get();
    switch (_phase) {
        case Phase::Throw:
            // The index starts at 0 for the first throw, so it becomes 1 and 2 for two more throws
            // and 3 ends the phase.
            if (++_throwIndex < s_throws) {
                BeginThrow();
                return;
            }
            _phase = Phase::Walk;
            _isNeedMove = true;
            if (CharacterAnimation* anim = boss->anim()) anim->PlayMove();
            _phaseTimer = _timeDelayPhase2;
            return;
        case Phase::Walk: BeginCharge(); return;
        case Phase::Charge:
            _phase = Phase::Return;
            _isNeedMove = true;
            if (CharacterAnimation* anim = boss->anim()) {
                anim->PlayMove();
                // Undoes the zero scale set by ChargeEnd; otherwise the move clip would stand
                // still on the way back.
                anim->SetTimeScale(_previousTimeScale);
            }
            _speedStopped = false;
            _tween.Kill();
            _tween = Engine::TransformTweens::Move(*boss->cachedTransform(), _startPos, s_returnSeconds)
                         .SetEase(Engine::Ease::Linear)
                         .SetLink(*this);
            // Matches the length of the tween, so the phase ends about when the boss is back at
            // _startPos.
            _phaseTimer = s_returnSeconds;
            return;
        case Phase::Return:
        case Phase::None: _phase = Phase::None; return;
    }
}

void BossChaseSkill::BeginCharge() {
    Character* boss = _character.get();
    const GameManager* manager = GameManager::instance();
    Engine::Transform* end = manager ? manager->ChaseSkillEnd() : nullptr;
    // Gives up this round only; the cooldown can start the skill again.
    if (!boss || !end) {
        _phase = Phase::None;
        return;
    }
    _phase = Phase::Charge;
    ShowGored(true);
    if (BossAnimation* anim = _bossAnimation.get()) anim->PlayAttack2();
    SetHitbox(true);
    // Recorded before the tween moves the boss, as the return leads back here.
    _startPos = boss->position();
    // The time comes from the full distance, though the tween moves only in y. From (3, 4) to an
    // end at (0, 0) the distance is 5 and the time 0.5 s, in which the boss covers 4 units
    // straight down.
    const float t = (end->position().xy() - _startPos.xy()).magnitude() / s_chargeSpeed;
    _tween.Kill();
    _tween = Engine::TransformTweens::MoveY(*boss->cachedTransform(), end->position().y, t)
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([this] { ChargeEnd(); })
                 .SetLink(*this);
    // The extra second is the pause at the bottom: a run of 0.5 s makes a phase of 1.5 s.
    _phaseTimer = t + 1.f;
}

// Called by the charge tween on completion. The phase stays Charge, so the boss stands until
// TickSkill sends it back.
void BossChaseSkill::ChargeEnd() {
    Character* boss = _character.get();
    if (!boss) return;
    _isNeedMove = false;
    if (CharacterAnimation* anim = boss->anim()) {
        // Has to be read before the scale is set to zero, since this is the value restored later.
        _previousTimeScale = anim->GetTimeScale();
        anim->SetTimeScale(0.f);
        _speedStopped = true;
        anim->PlayIdle();
    }
    SetHitbox(false);
    StaticBus<EventCameraShake>::Post(EventCameraShake(CamShakeType::BOSS_0_ATTACK_2));
    ShowGored(false);
}

void BossChaseSkill::CharacterShoot() {
    Character* boss = _character.get();
    Character* target = _target.get();
    Engine::Transform* spawn = _bulletSpawnPoint.get();
    // The target may have died or left between the start of the clip and this call; then no hat is
    // taken from the pool.
    if (!boss || !spawn || !CharacterExtensions::IsValidTarget(target)) return;
    GamePoolItem* item = GamePool::GetItem(_hatTemplateRef);
    HatBullet* hat = item ? item->GetComponent<HatBullet>() : nullptr;
    if (!hat) return;
    // Kept so that a break-off can end a hat still in flight.
    _hat = hat;
    hat->Construct(*boss, *target, *spawn);
    if (BossAnimation* anim = _bossAnimation.get()) anim->PlayIdle2();
    boss->SetIsNeedChangeAnimMove(false);
    // At 5 units from the target the reckoned flight is 0.5 s, so the idle clip returns after
    // twice that, 1 s.
    const float flight = (target->position().xy() - spawn->position().xy()).magnitude() / s_chargeSpeed;
    // A newer throw takes over the wait; its own delayed call will set the flag back to true.
    _sequenceBulletHat.Kill();
    _sequenceBulletHat = Engine::Tweens::DelayedCall(2.f * flight, [this] {
                             Character* unit = _character.get();
                             if (!unit) return;
                             if (CharacterAnimation* anim = unit->anim()) anim->PlayIdle();
                             unit->SetIsNeedChangeAnimMove(true);
                         }, false).SetLink(*this);
}

void BossChaseSkill::DeadActive() {
    _tween.Kill();
    _phase = Phase::None;
    // If the delayed call is still pending, its second job, setting the flag back to true, has to
    // be done here, or the flag would stay false.
    if (_sequenceBulletHat.IsActive()) {
        _sequenceBulletHat.Kill();
        if (Character* boss = _character.get()) boss->SetIsNeedChangeAnimMove(true);
    }
    SetHitbox(false);
    ShowGored(false);
    // A hat that is no longer active has already ended and is left alone.
    if (HatBullet* hat = _hat.get(); hat && hat->cachedGameObject()->activeSelf()) hat->Destruct();
    _hat.Reset();
}

void BossChaseSkill::StaticBus_BoosterActive(const EventBoosterActive& e) {
    // The cooldown is not reset, so the skill comes back when it next runs out and the boss may
    // act.
    if (e.type() == BoosterType::Ice && cachedGameObject()->activeInHierarchy()) DeadActive();
}

void BossChaseSkill::StaticBus_BattleResult(const EventBattleResult&) {
    if (!cachedGameObject()->activeInHierarchy()) return;
    DeadActive();
    if (Character* boss = _character.get())
        if (CharacterMovement* movement = boss->movement()) movement->SetEnabled(false);
}

void BossChaseSkill::SetHitbox(bool enabled) {
    if (BossTakeDamge* hitbox = _bossTakeDamge.get()) hitbox->SetEnabled(enabled);
}

void BossChaseSkill::ShowGored(bool shown) {
    if (Engine::GameObject* vfx = _vfxGored.get()) vfx->SetActive(shown);
}

bool BossChaseSkill::isChargeHitboxOn() const {
    const BossTakeDamge* hitbox = _bossTakeDamge.get();
    return hitbox && hitbox->enabled();
}

bool BossChaseSkill::isGoredShown() const {
    const Engine::GameObject* vfx = _vfxGored.get();
    return vfx && vfx->activeSelf();
}

bool BossChaseSkill::isHatOut() const {
    // _hat still points to the last hat after it has ended by itself, so the active flag decides.
    HatBullet* hat = _hat.get();
    return hat && hat->cachedGameObject()->activeSelf();
}

}  // namespace Game
