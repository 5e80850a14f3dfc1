/*
 * Shrinks a transform at once and returns a tween that brings it to full scale.
 */
#include "framework/popup/transition/UIPopupTransitionScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace Quorix::Framework {

Engine::Tween UIPopupTransitionScale::ConstructTransition(UIPopupBehaviour& popup) {
    Engine::Transform* target = _target ? _target.get() : popup.transform();
    Engine::Vector3 scale = target->localScale();
    // Only x and y jump to the start scale; z keeps its value until the tween moves it to one.
    scale.x = scale.y = _startScale;
    target->SetLocalScale(scale);
    return Engine::TransformTweens::Scale(*target, Engine::Vector3::one(),
                                          popup.openDuration() * _scaleDurationRatio)
        .SetEase(_ease);
}

}  // namespace Quorix::Framework
