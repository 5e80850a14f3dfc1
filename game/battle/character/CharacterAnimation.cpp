/*
 * Drives a unit's skeleton on two tracks, its state clips on track 0 and the hit clip on track 1.
 * A one-shot clip schedules its return to idle in a single tween, which a newer one-shot, a move,
 * a win or a death cancels. Without a skeleton no clip plays and no return is scheduled.
 */
#include "game/battle/character/CharacterAnimation.h"

#include "engine/tween/Tweens.h"

namespace Game {

void CharacterAnimation::Start() {
    if (_playSpawn) PlaySpawn();
}

void CharacterAnimation::PlayAnim(const Config& config, bool isLoop) {
    Engine::SkeletonAnimation* skeleton = _skeleton.get();
    if (!skeleton) return;
    Engine::TrackEntry entry = skeleton->state().SetAnimation(0, config.anim, isLoop);
    entry.SetTimeScale(_timeScale * config.timeScale);
    // Kept so that SetTimeScale can rescale the running clip: a clip factor of 1.5 at unit scale
    // 0.5 runs at 0.75.
    _timeScaleAnim = config.timeScale;
}

void CharacterAnimation::PlayLoop(const Config& config, bool cancelReturn) {
    if (cancelReturn) _tween.Kill();
    PlayAnim(config, true);
}

void CharacterAnimation::PlayDie() {
    _tween.Kill();
    PlayAnim(_configs.die, false);
}

void CharacterAnimation::PlayHit() {
    Engine::SkeletonAnimation* skeleton = _skeleton.get();
    if (!skeleton) return;
    skeleton->state().ClearTrack(1);
    skeleton->state().SetAnimation(1, _configs.hit.anim, false).SetTimeScale(_configs.hit.timeScale);
}

void CharacterAnimation::PlayAndReturnIdle(const Config& config) {
    _tween.Kill();
    PlayAnim(config, false);
    const float duration = Duration(config);
    // A missing clip (-1) or a stopped one has no end to wait for; this also keeps the division
    // below from dividing by zero.
    if (duration < 0.f || config.timeScale <= 0.f) return;
    _tween = Engine::Tweens::DelayedCall(duration / config.timeScale, [this] { PlayIdle(); }, false).SetLink(*this);
}

void CharacterAnimation::SetTimeScale(float timeScale) {
    _timeScale = timeScale;
    if (Engine::SkeletonAnimation* skeleton = _skeleton.get())
        skeleton->state().GetCurrent(0).SetTimeScale(_timeScaleAnim * timeScale);
}

float CharacterAnimation::Duration(const Config& config) const {
    const Engine::SkeletonAnimation* skeleton = _skeleton.get();
    if (!skeleton || config.anim.empty() || !skeleton->skeleton().HasAnimation(config.anim)) return -1.f;
    return skeleton->skeleton().GetAnimationLength(config.anim);
}

bool CharacterAnimation::isCurrentAnimAttack() const {
    const Engine::SkeletonAnimation* skeleton = _skeleton.get();
    return skeleton && skeleton->skeleton().state().currentAnimationName(0) == _configs.attack.anim;
}

}  // namespace Game
