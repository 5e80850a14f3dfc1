/*
 * Fades the popup's canvas group to full alpha, or returns an inactive tween when there is no
 * group.
 */
#include "framework/popup/transition/UIPopupTransitionFade.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/core/CanvasGroup.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace Quorix::Framework {

Engine::Tween UIPopupTransitionFade::ConstructTransition(UIPopupBehaviour& popup) {
    Engine::CanvasGroup* group = popup.canvasGroup();
    if (!group) return {};
    // The tween below names no start value, so it begins from the alpha set here.
    group->SetAlpha(0.f);
    return Engine::Tweens::To([group] { return group->alpha(); },
                              [group](float alpha) { group->SetAlpha(alpha); }, 1.f,
                              popup.openDuration() * _durationRatio)
        .SetLink(*group);
}

}  // namespace Quorix::Framework
