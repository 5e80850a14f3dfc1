/*
 * Describes a slide by its target, two positions, ease and length, and lets subclasses adjust
 * these before the tween is built. The setters only store values that ConstructTransition reads,
 * so a change made after the tween exists does not alter it.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/ease/Ease.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/popup/transition/UIPopupTransition.h"

namespace Quorix::Framework {

// Slides a rect (the popup's own by default) from one anchored position to another.
class UIPopupTransitionMove : public UIPopupTransition {
public:
    Engine::Tween ConstructTransition(UIPopupBehaviour& popup) override;

    void SetTarget(Engine::RectTransform* target) { _target = target; }
    Engine::Vector2 startPos() const { return _startPos; }
    void SetStartPos(Engine::Vector2 position) { _startPos = position; }
    Engine::Vector2 endPos() const { return _endPos; }
    void SetEndPos(Engine::Vector2 position) { _endPos = position; }
    void SetEase(Engine::Ease ease) { _ease = ease; }
    void SetDurationRatio(float ratio) { _durationRatio = ratio; }

private:
    Engine::Ref<Engine::RectTransform> _target;
    Engine::Vector2 _startPos{0.f, 0.f};
    Engine::Vector2 _endPos{0.f, 0.f};
    // Overshoots the end position a little before settling on it.
    Engine::Ease _ease = Engine::Ease::OutBack;
    // Share of the popup's openDuration that the slide takes.
    float _durationRatio = 1.f;
};

}  // namespace Quorix::Framework
