/*
 * Supplies the alpha-specific parts of a canvas group step. The base class reads the start, works
 * out the end and duration, asks for the tween and then writes the end value; alpha travels in the
 * x component alone.
 */
#include "framework/sequence/step/AnimationSequenceStepCanvasGroup.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace Quorix::Framework {

Engine::TweenValue AnimationSequenceStepCanvasGroup::Read(const Engine::CanvasGroup& group) const {
    return Engine::TweenValue::Of(group.alpha());
}

void AnimationSequenceStepCanvasGroup::Write(Engine::CanvasGroup& group,
                                             const Engine::TweenValue& value) const {
    group.SetAlpha(value.x);
}

float AnimationSequenceStepCanvasGroup::Distance(const Engine::TweenValue& from,
                                                 const Engine::TweenValue& to) const {
    // Absolute, so a fade-out has a positive length too: from 1 to 0.25 is 0.75, which at a speed
    // of 0.5 per second lasts 1.5 seconds.
    return std::fabs(to.x - from.x);
}

Engine::Tween AnimationSequenceStepCanvasGroup::CreateTween(Engine::CanvasGroup& group,
                                                            const Engine::TweenValue& from,
                                                            const Engine::TweenValue& to,
                                                            float duration) const {
    Engine::CanvasGroup* g = &group;
    // The start is passed explicitly because the base class moves the group to its end value right
    // after this returns. The lambdas hold a bare pointer, so the tween is linked to the group it
    // writes to.
    return Engine::Tweens::To([g] { return g->alpha(); }, [g](float alpha) { g->SetAlpha(alpha); }, to.x,
                              duration)
        .From(from.x, false)
        .SetTarget(g)
        .SetLink(*g);
}

}  // namespace Quorix::Framework
