/*
 * Counts a timer down in Update, picks a landing point, starts the attack clip and schedules two
 * delayed calls: one launches a pooled projectile, the other sets the boss walking again. Awake
 * fills the pool ahead of the first throw, and Start finds the unit and switches the component off
 * when a needed piece is missing. Both delayed calls are killed in OnDisable, so neither acts for
 * a boss that has been switched off meanwhile.
 */
#include "game/battle/boss/BossPumpkinSkill.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/battle/booster/ClusterAim.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterMovement.h"
#include "game/battle/projectile/PumpkinBullet.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/boot/GameManager.h"
#include "game/core/pool/GamePool.h"

namespace Game {

namespace {
constexpr Engine::Vector3 kNoPlayerAim{0.f, 2.5f, 0.f};
// Below this a cooldown counts as this: one throw a frame at most.
constexpr float kMinCooldown = 1.f / 60.f;
}  // namespace

Engine::Vector3 BossPumpkinSkill::GetPos() {
    return ClusterAim::Pick(CharacterBattleManager::Players(), s_pairDistance, kNoPlayerAim);
}

void BossPumpkinSkill::Awake() {
    // A level's boss is built as the scene loads: so are the pumpkins it can have in the air and the
    // bursts still showing at once, so that a throw in a battle frame builds nothing.
    if (!GamePool::HasItem(_settings.skillTemplate)) return;
    // The clamp keeps the divisions below away from zero: a cooldown of 0 becomes 1/60 s, so a
    // flight of 1 s asks for about 60 pumpkins instead of an endless number.
    const float cooldown = std::max(_settings.skillCooldown, kMinCooldown);
    // Flight time over cooldown, rounded up, is how many can be in the air together: 1 s over 3 s
    // gives 1, and 1 s over 0.4 s gives 3.
    GamePool::PreWarm(_settings.skillTemplate, int(std::ceil(_settings.flyDuration / cooldown)));
    // One pumpkin is taken out just to read which burst it uses, then switched off again.
    GamePoolItem* item = GamePool::GetItem(_settings.skillTemplate);
    if (!item) return;
    const PumpkinBullet* pumpkin = item->GetComponent<PumpkinBullet>();
    const std::string burst = pumpkin ? pumpkin->effectExplosion() : std::string();
    item->cachedGameObject()->SetActive(false);
    if (GamePool::HasItem(burst))
        GamePool::PreWarm(burst, int(std::ceil((_settings.flyDuration + PumpkinBullet::s_effectSeconds) / cooldown)));
}

void BossPumpkinSkill::Start() {
    _character = GetComponent<Character>();
    // OnEnable sets the same delay, so a boss enabled again later waits it out afresh.
    _timer = _settings.startDelay;
    // The checks run in order and the first one that fails is the one reported. A missing unit has
    // no config to read an id from, hence the "?" below.
    const char* missing = !_character                            ? "its unit"
                          : !GameManager::pumpkinBulletStart()   ? "the scene's pumpkinBulletStart point"
                          : !GamePool::HasItem(_settings.skillTemplate) ? "its pumpkin template"
                                                                 : nullptr;
    if (!missing) return;
    const std::string id = _character ? _character->config().id() : "?";
    Engine::Log::Error("Boss " + id + ": the pumpkin skill lacks " + missing + " ('" + _settings.skillTemplate +
                       "'); the boss fights with its ordinary attack");
    SetEnabled(false);
}

void BossPumpkinSkill::OnDisable() {
    _tweenDelayAttack.Kill();
    _tweenDelayReturn.Kill();
}

void BossPumpkinSkill::Update() {
    _timer -= Engine::Time::deltaTime();
    Character* boss = _character.get();
    CharacterStateManager* states = boss ? boss->stateManager() : nullptr;
    // The timer goes on falling below zero while a throw is held back here or by the state check
    // below, and it is reset only after a throw is scheduled. A boss that thaws with its cooldown
    // spent therefore throws in that same frame.
    if (!states || _timer > 0.f || CharacterBattleManager::Players().empty()) return;
    const CharacterState state = states->currentState();
    if (state == CharacterState::Ice || state == CharacterState::Die) return;

    const Engine::Vector3 target = GetPos();
    CharacterAnimation* anim = boss->anim();
    // A boss already in its attack state with the attack clip showing keeps that clip, so it is
    // not restarted in mid-swing.
    if (anim && (state != CharacterState::Attack || !anim->isCurrentAnimAttack())) {
        anim->PlayAttack();
        if (CharacterMovement* movement = boss->movement()) movement->SetEnabled(false);
    }
    // The target is captured by value, so the pumpkin goes where the units stood when the wind-up
    // began, even if they have moved since. A throw still pending is replaced, not added to.
    _tweenDelayAttack.Kill();
    _tweenDelayAttack =
        Engine::Tweens::DelayedCall(boss->config().attackDelay(), [this, target] { Throw(target); }).SetLink(*this);
    const float clip = anim ? anim->Duration(anim->configAttack()) : 0.f;
    _tweenDelayReturn.Kill();
    _tweenDelayReturn = Engine::Tweens::DelayedCall(clip > 0.f ? clip : 0.f, [this] {
                            Character* unit = _character.get();
                            // Only a chasing boss is set walking again; one that has since gone
                            // into another state, such as Ice or Attack, is left to it.
                            if (!unit || unit->stateManager()->currentState() != CharacterState::Chase) return;
                            if (CharacterAnimation* a = unit->anim()) a->PlayMove();
                            if (CharacterMovement* movement = unit->movement()) movement->SetEnabled(true);
                        }).SetLink(*this);
    _timer = _settings.skillCooldown;
}

// Runs a wind-up later than Update's checks, so the unit, the launch point and the pooled item are
// looked up again, and the throw is dropped if one is gone.
void BossPumpkinSkill::Throw(Engine::Vector3 target) {
    Character* boss = _character.get();
    Engine::Transform* start = GameManager::pumpkinBulletStart();
    GamePoolItem* item = boss && start ? GamePool::GetItem(_settings.skillTemplate) : nullptr;
    PumpkinBullet* pumpkin = item ? item->GetComponent<PumpkinBullet>() : nullptr;
    if (!pumpkin) return;
    pumpkin->cachedTransform()->SetPosition(start->position());
    pumpkin->Construct(*boss, target, _settings.flyDuration);
}

}  // namespace Game
