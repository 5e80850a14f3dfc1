/*
 * Changes scenes behind an overlay. Load enters FadeIn, which starts the load with activation held
 * back; a timer then calls Covered, which moves to Loading and permits activation. Once the load
 * is done FadeOut plays, and its timer calls Uncovered, which returns to Idle and hides the
 * object. The timers use QFactory's durations, and the clips are sped up or slowed down to match
 * them.
 */
#include "framework/scene/SceneLoader.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "framework/scene/QFactory.h"

namespace Quorix::Framework {
namespace {

// The speed that makes a clip last `duration`; 0 for an instant one, which is shown at its end.
float SpeedFor(float clipLength, float duration) {
    // A clip of 1 second shown over 0.2 seconds plays at speed 5.
    return duration > 0.f ? clipLength / duration : 0.f;
}

}  // namespace

void SceneLoader::Construct() {
    _animator = GetComponentInChildren<Engine::Animator>(true);
    if (Engine::Animator* animator = _animator.get()) {
        animator->SetUpdateUnscaled(true);
        for (const auto& clip : animator->clips()) {
            if (clip->name() == s_fadeIn)
                _fadeInAnimSpeed = SpeedFor(clip->length(), QFactory::sceneTransitionFadeInDuration());
            if (clip->name() == s_fadeOut)
                _fadeOutAnimSpeed = SpeedFor(clip->length(), QFactory::sceneTransitionFadeOutDuration());
        }
    }
    _stateMachine.AddState(State::FadeIn, [this] { FadeIn_OnStart(); });
    _stateMachine.AddState(State::Loading, {}, [this] { Loading_OnUpdate(); });
    _stateMachine.AddState(State::FadeOut, [this] { FadeOut_OnStart(); });
    _stateMachine.AddState(State::Idle);
    _constructed = true;
    // Starts the machine in Idle with the object hidden, the state Load requires.
    Uncovered();
}

void SceneLoader::Load(int sceneIndex) {
    if (!_constructed) Construct();
    // A request made during a transition is dropped, not queued.
    if (state() != State::Idle) return;
    // Uncovered left the object inactive, so it is woken before the fade starts.
    cachedGameObject()->SetActive(true);
    _sceneIndex = sceneIndex;
    _stateMachine.ChangeState(State::FadeIn);
}

void SceneLoader::Reload() {
    Load(Engine::SceneManager::activeScene()->buildIndex());
}

void SceneLoader::FadeIn_OnStart() {
    _sceneAsync = Engine::SceneManager::LoadSceneAsync(_sceneIndex);
    if (!_sceneAsync) {  // not in the build list: the scene manager said so
        Uncovered();
        return;
    }
    // Keeps the new scene from appearing before the overlay hides the old one; Covered lifts this.
    _sceneAsync->SetAllowSceneActivation(false);
    PlayClip(s_fadeIn, _fadeInAnimSpeed);
    _tween.Kill();
    // With the default settings this waits 0.2 + 0.1 = 0.3 seconds, so the screen stays covered
    // briefly before activation.
    _tween = Engine::Tweens::DelayedCall(
                 QFactory::sceneTransitionFadeInDuration() + QFactory::sceneTransitionLoadDuration(),
                 [this] { Covered(); }, true)
                 .SetLink(*this);
}

void SceneLoader::Covered() {
    _stateMachine.ChangeState(State::Loading);
    _sceneAsync->SetAllowSceneActivation(true);
}

void SceneLoader::Loading_OnUpdate() {
    if (_sceneAsync && _sceneAsync->isDone()) _stateMachine.ChangeState(State::FadeOut);
}

void SceneLoader::FadeOut_OnStart() {
    PlayClip(s_fadeOut, _fadeOutAnimSpeed);
    _tween.Kill();
    _tween = Engine::Tweens::DelayedCall(
                 QFactory::sceneTransitionFadeOutDuration(), [this] { Uncovered(); }, true)
                 .SetLink(*this);
}

void SceneLoader::Uncovered() {
    _sceneAsync.reset();
    _stateMachine.ChangeState(State::Idle);
    cachedGameObject()->SetActive(false);
}

void SceneLoader::PlayClip(std::string_view clip, float speed) {
    Engine::Animator* animator = _animator.get();
    if (!animator) return;
    animator->SetSpeed(speed);
    // At speed 0 the clip never advances, so it has to start at normalized time 1 to show its
    // final pose.
    animator->Play(clip, -1, speed > 0.f ? 0.f : 1.f);
}

}  // namespace Quorix::Framework
