#pragma once

#include "framework/popup/transition/UIPopupTransition.h"

namespace Quorix::Framework {

// Fades the whole popup in through its canvas group.
class UIPopupTransitionFade final : public UIPopupTransition {
public:
    Engine::Tween ConstructTransition(UIPopupBehaviour& popup) override;

    float durationRatio() const { return _durationRatio; }
    void SetDurationRatio(float ratio) { _durationRatio = ratio; }

private:
    float _durationRatio = 1.f;
};

}  // namespace Quorix::Framework
