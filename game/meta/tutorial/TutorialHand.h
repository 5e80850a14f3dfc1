#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// The pointing hand of the tutorials, on the popup root above the cover. It either taps a control
// (bobbing over it and following it) or swipes from one canvas point to another again and again.
// It moves on real time, so a paused game still shows it.
class TutorialHand : public Quorix::Framework::CachedComponent {
public:
    enum class Mode { Tap, Swipe };

    static constexpr float s_tapPeriod = 0.8f;
    static constexpr float s_tapLift = 36.f;
    static constexpr float s_swipeDuration = 1.1f;
    static constexpr float s_swipePause = 0.35f;

    // Bobs over `target` (canvas centre of its rect).
    void Tap(Engine::RectTransform* target);
    // Slides from `from` to `to` (canvas points), pauses, and starts again.
    void Swipe(Engine::Vector2 from, Engine::Vector2 to);
    void Hide();

    bool isShown() const;
    Mode mode() const { return _mode; }
    // The control tapped, nullptr while swiping.
    const Engine::RectTransform* target() const { return _mode == Mode::Tap ? _target.get() : nullptr; }
    // Where the fingertip is now, in canvas space.
    Engine::Vector2 tip() const { return _tip; }

protected:
    void Update() override;

private:
    void Place(Engine::Vector2 canvasPoint);
    // Shown, and drawn over everything else on its root (the cover included).
    void Raise();

    Mode _mode = Mode::Tap;
    Engine::Ref<Engine::RectTransform> _target;
    Engine::Vector2 _from;
    Engine::Vector2 _to;
    Engine::Vector2 _tip;
    float _time = 0.f;
};

}  // namespace Game
