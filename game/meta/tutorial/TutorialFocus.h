#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ease/Ease.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// The highlight frame of the home hints: it closes in from a wide margin onto a control, held at the
// control's point of the canvas.
class TutorialFocus : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the component wakes: the frame whose margins animate.
    void SetFocusTransform(Engine::RectTransform* frame) { _focusTransform = frame; }
    void SetShrink(float offsetValue, float duration) {
        _offsetValue = offsetValue;
        _duration = duration;
    }

    // Frames a fixed canvas point (top-left origin, y down) with `size`.
    void Focus(Engine::Vector2 canvasPoint, Engine::Vector2 size);
    void StopFocus();
    bool IsFocus() const;
    // The margin the frame stands off its target now.
    float margin() const { return _margin; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Construct();
    void Place(Engine::Vector2 canvasPoint);
    void SetMargin(float x);

    Engine::Ref<Engine::RectTransform> _focusTransform;
    float _offsetValue = 100.f;
    float _duration = 0.3f;
    Engine::Ease _ease = Engine::Ease::OutSine;
    Engine::Vector2 _posTarget;
    float _margin = 0.f;
    Engine::Tween _tween;
};

}  // namespace Game
