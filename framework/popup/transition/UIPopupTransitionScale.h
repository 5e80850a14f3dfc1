#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/ease/Ease.h"
#include "framework/popup/transition/UIPopupTransition.h"

namespace Quorix::Framework {

// Grows a transform (the popup's by default) from a small x/y scale to full size.
class UIPopupTransitionScale final : public UIPopupTransition {
public:
    Engine::Tween ConstructTransition(UIPopupBehaviour& popup) override;

    void SetTarget(Engine::Transform* target) { _target = target; }
    float startScale() const { return _startScale; }
    void SetStartScale(float scale) { _startScale = scale; }
    void SetEase(Engine::Ease ease) { _ease = ease; }
    void SetScaleDurationRatio(float ratio) { _scaleDurationRatio = ratio; }

private:
    Engine::Ref<Engine::Transform> _target;
    float _startScale = 0.3f;
    Engine::Ease _ease = Engine::Ease::OutBack;
    float _scaleDurationRatio = 1.f;
};

}  // namespace Quorix::Framework
