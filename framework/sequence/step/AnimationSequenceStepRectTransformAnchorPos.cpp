/*
 * Supplies the planar parts of an anchored-position step. The base class reads the start, picks
 * the end and calls for the tween, with the position held in x and y of the shared value type.
 * Snapping is given to the tween alone; reading, writing and measuring use the position as it is.
 */
#include "framework/sequence/step/AnimationSequenceStepRectTransformAnchorPos.h"

#include "engine/tween/Tweens.h"

namespace Quorix::Framework {

Engine::TweenValue AnimationSequenceStepRectTransformAnchorPos::Read(
    const Engine::RectTransform& rect) const {
    return Engine::TweenValue::Of(rect.anchoredPosition());
}

void AnimationSequenceStepRectTransformAnchorPos::Write(Engine::RectTransform& rect,
                                                        const Engine::TweenValue& value) const {
    rect.SetAnchoredPosition(value.As<Engine::Vector2>());
}

float AnimationSequenceStepRectTransformAnchorPos::Distance(const Engine::TweenValue& from,
                                                            const Engine::TweenValue& to) const {
    // Straight-line length, so a move from (0, 0) to (30, 40) measures 50 and takes half a second
    // at 100 units per second.
    return Engine::Vector2::Distance(from.As<Engine::Vector2>(), to.As<Engine::Vector2>());
}

Engine::Tween AnimationSequenceStepRectTransformAnchorPos::CreateTween(Engine::RectTransform& rect,
                                                                       const Engine::TweenValue& from,
                                                                       const Engine::TweenValue& to,
                                                                       float duration) const {
    Engine::RectTransform* r = &rect;
    return Engine::Tweens::To([r] { return r->anchoredPosition(); },
                              [r](Engine::Vector2 position) { r->SetAnchoredPosition(position); },
                              to.As<Engine::Vector2>(), duration)
        .From(from.As<Engine::Vector2>(), false)
        .SetSnapping(_snapping)
        .SetTarget(static_cast<Engine::Transform*>(r))
        .SetLink(*r);
}

}  // namespace Quorix::Framework
