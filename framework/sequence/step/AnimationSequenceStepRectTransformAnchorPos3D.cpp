/*
 * Supplies the parts of an anchored-position step that also moves in depth. It treats the anchored
 * x and y and the local z as one vector, and two local helpers do that split for the build-time
 * reads and writes as well as for the running tween, so both handle a position in the same way.
 */
#include "framework/sequence/step/AnimationSequenceStepRectTransformAnchorPos3D.h"

#include "engine/tween/Tweens.h"

namespace Quorix::Framework {
namespace {

Engine::Vector3 AnchoredPosition3D(const Engine::RectTransform& rect) {
    const Engine::Vector2 planar = rect.anchoredPosition();
    return {planar.x, planar.y, rect.localPosition().z};
}

void SetAnchoredPosition3D(Engine::RectTransform& rect, Engine::Vector3 position) {
    rect.SetAnchoredPosition(position.xy());
    // The local position is fetched after the anchored position is set, so writing it back keeps
    // the new x and y and replaces only z. Fetched earlier, it would put the old planar position
    // back.
    Engine::Vector3 local = rect.localPosition();
    local.z = position.z;
    rect.SetLocalPosition(local);
}

}  // namespace

Engine::TweenValue AnimationSequenceStepRectTransformAnchorPos3D::Read(
    const Engine::RectTransform& rect) const {
    return Engine::TweenValue::Of(AnchoredPosition3D(rect));
}

void AnimationSequenceStepRectTransformAnchorPos3D::Write(Engine::RectTransform& rect,
                                                          const Engine::TweenValue& value) const {
    SetAnchoredPosition3D(rect, value.xyz());
}

float AnimationSequenceStepRectTransformAnchorPos3D::Distance(const Engine::TweenValue& from,
                                                              const Engine::TweenValue& to) const {
    // Depth counts towards the length only when the end comes from a live target object. From (0,
    // 0, 0) to (3, 4, 12) measures 13 with a target and 5 with an authored value, and speed-based
    // durations follow from that.
    if (isUseTarget()) return Engine::Vector3::Distance(from.xyz(), to.xyz());
    return Engine::Vector2::Distance(from.As<Engine::Vector2>(), to.As<Engine::Vector2>());
}

Engine::Tween AnimationSequenceStepRectTransformAnchorPos3D::CreateTween(Engine::RectTransform& rect,
                                                                         const Engine::TweenValue& from,
                                                                         const Engine::TweenValue& to,
                                                                         float duration) const {
    Engine::RectTransform* r = &rect;
    // Getter and setter go through the helpers, so each update writes the planar position and then
    // the depth. The start is the one read at build time, before the base class moves the rect to
    // its end.
    return Engine::Tweens::To([r] { return AnchoredPosition3D(*r); },
                              [r](Engine::Vector3 position) { SetAnchoredPosition3D(*r, position); },
                              to.xyz(), duration)
        .From(from.xyz(), false)
        .SetSnapping(_snapping)
        .SetTarget(static_cast<Engine::Transform*>(r))
        .SetLink(*r);
}

}  // namespace Quorix::Framework
