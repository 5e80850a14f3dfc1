/*
 * Forwards clips to the unit's CharacterAnimation and times the throw with a delayed call of its
 * own.
 */
#include "game/battle/boss/BossAnimation.h"

#include "engine/tween/Tweens.h"

namespace Game {

void BossAnimation::PlayAnim(const Config& config, bool loop) {
    if (CharacterAnimation* anim = _characterAnimation.get()) anim->PlayAnim(config, loop);
}

void BossAnimation::ShootAndIdle2(const Config& config, Engine::TweenCallback callback) {
    PlayAnim(config, false);
    _tween.Kill();
    // The delay does not depend on the clip: without a CharacterAnimation nothing plays, yet the
    // callback still comes.
    _tween = Engine::Tweens::DelayedCall(s_shootDelay, std::move(callback), false).SetLink(*this);
}

void BossAnimation::HulkAndIdle1(const Config& config) {
    if (CharacterAnimation* anim = _characterAnimation.get()) anim->PlayAndReturnIdle(config);
}

}  // namespace Game
