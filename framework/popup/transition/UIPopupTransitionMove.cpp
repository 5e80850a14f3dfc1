/*
 * Places a rect at the start position and returns a tween that carries it to the end position.
 */
#include "framework/popup/transition/UIPopupTransitionMove.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace Quorix::Framework {

Engine::Tween UIPopupTransitionMove::ConstructTransition(UIPopupBehaviour& popup) {
    // An unset or destroyed target falls back to this component's own transform, which gives no
    // tween if it is not a rect.
    Engine::RectTransform* target = _target ? _target.get() : Engine::RectTransform::From(transform());
    if (!target) return {};
    target->SetAnchoredPosition(_startPos);
    return Engine::Tweens::To([target] { return target->anchoredPosition(); },
                              [target](Engine::Vector2 position) { target->SetAnchoredPosition(position); },
                              _endPos, popup.openDuration() * _durationRatio)
        .SetEase(_ease)
        .SetTarget(static_cast<Engine::Transform*>(target))
        .SetLink(*target);
}

}  // namespace Quorix::Framework
