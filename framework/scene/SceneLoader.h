#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "framework/fsm/StateMachine.h"

namespace Quorix::Framework {

// The scene transition on its overlay: covers the screen, loads the next scene in the background,
// lets it activate once covered and uncovers the screen once it is in. Real time throughout, so a
// paused game still changes scenes. Hidden whenever idle; requests during a transition are dropped.
class SceneLoader final : public CachedComponent {
public:
    enum class State : std::int32_t { Idle = 0, FadeIn = 1, Loading = 2, FadeOut = 3 };

    // Animator states (and clips) of the overlay.
    static constexpr std::string_view s_fadeIn = "FadeIn";
    static constexpr std::string_view s_fadeOut = "FadeOut";

    // Finds the overlay's animator, times its clips to the configured durations and goes idle.
    void Construct();
    // A scene by build index; ignored unless idle.
    void Load(int sceneIndex);
    void Reload();

    State state() const { return _stateMachine.currentState(); }
    float fadeInAnimSpeed() const { return _fadeInAnimSpeed; }
    float fadeOutAnimSpeed() const { return _fadeOutAnimSpeed; }

protected:
    void Update() override { _stateMachine.Update(); }
    void OnDestroy() override { _tween.Kill(); }

private:
    void FadeIn_OnStart();
    void Loading_OnUpdate();
    void FadeOut_OnStart();
    void Covered();
    void Uncovered();
    void PlayClip(std::string_view clip, float speed);

    float _fadeInAnimSpeed = 1.f;
    float _fadeOutAnimSpeed = 1.f;
    int _sceneIndex = -1;
    std::shared_ptr<Engine::AsyncOperation> _sceneAsync;
    Engine::Ref<Engine::Animator> _animator;
    StateMachine<State> _stateMachine;
    Engine::Tween _tween;
    bool _constructed = false;
};

}  // namespace Quorix::Framework
