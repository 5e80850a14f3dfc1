/*
 * Swaps a boss's stats and skin once its health falls to a set fraction of the maximum. Start
 * prepares two configs, the original and a changed one; Update watches health and calls EnterRage,
 * which halts movement, plays a clip and applies the changed config when the clip ends. OnDisable
 * cancels a pending change and writes the original back.
 */
#include "game/battle/boss/BossRageSkill.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterMovement.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/state/CharacterStateManager.h"

namespace Game {

void BossRageSkill::Start() {
    _character = GetComponent<Character>();
    Character* boss = _character.get();
    if (!boss) return;
    _defaultConfig = boss->config();
    _configRage = _defaultConfig;
    const float d = _defaultConfig.attackDamage(), r = _defaultConfig.attackRate(), m = _defaultConfig.moveSpeed();
    // Each bonus is a share of the base value. With the default settings 10 damage becomes 20, a
    // speed of 2 becomes 4, and an attack rate of 1 becomes 1.5, because taking away a negative
    // share lengthens it.
    _configRage.SetAttackDamage(d + d * _settings.addRageAttackDamage);
    _configRage.SetAttackRate(r - r * _settings.addRageAttackSpeed);
    _configRage.SetMoveSpeed(m + m * _settings.addRageMoveSpeed);
    _started = true;
}

void BossRageSkill::Update() {
    Character* boss = _character.get();
    const CharacterHealth* health = boss ? boss->health() : nullptr;
    if (!_started || _state != BossState::Normal || !health || health->Health() <= 0.f) return;
    if (health->Health() <= health->MaxHealth() * _settings.rageAt) EnterRage();
}

void BossRageSkill::EnterRage() {
    // Set before the clip starts, so Update does not enter the rage again on the next frame while
    // health is still low.
    _state = BossState::Rage;
    Character* boss = _character.get();
    if (CharacterMovement* movement = boss->movement()) movement->SetEnabled(false);
    CharacterAnimation* anim = boss->anim();
    float clip = 0.f;
    if (anim) {
        anim->PlayAndReturnIdle(_settings.rageConfig);
        clip = std::max(anim->Duration(_settings.rageConfig), 0.f);
    }
    // The boss keeps its ordinary stats during the clip; without an animation the delay is 0.
    _tween = Engine::Tweens::DelayedCall(clip, [this] {
                 Character* unit = _character.get();
                 if (!unit) return;
                 unit->config() = _configRage;
                 SetSkin(_settings.rageSkin);
                 if (unit->stateManager()->currentState() != CharacterState::Chase) return;
                 if (CharacterAnimation* a = unit->anim()) a->PlayMove();
                 if (CharacterMovement* movement = unit->movement()) movement->SetEnabled(true);
             }).SetLink(*this);
}

void BossRageSkill::OnDisable() {
    _tween.Kill();
    // Until Start has copied the unit's config, _defaultConfig holds nothing of the unit's, and
    // writing it back would wipe the real stats.
    if (!_started) return;
    _state = BossState::Normal;
    if (Character* boss = _character.get()) boss->config() = _defaultConfig;
    SetSkin(_settings.normalSkin);
}

void BossRageSkill::SetSkin(const std::string& skin) {
    Character* boss = _character.get();
    CharacterAnimation* anim = boss ? boss->anim() : nullptr;
    Engine::SkeletonAnimation* skeleton = anim ? anim->skeleton() : nullptr;
    if (!skeleton) return;
    skeleton->skeleton().SetSkin(skin);
    // Slots keep the attachments of the previous skin until they are reset, so the new skin would
    // not show fully without this.
    skeleton->skeleton().SetSlotsToSetupPose();
}

}  // namespace Game
