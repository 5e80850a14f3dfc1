/*
 * Scales a target between its rest and pressed values by playing one reusable tween forwards on
 * press and backwards on release. The tween is built on first use and dropped on disable, so new
 * scale settings apply only when it is next built.
 */
#include "framework/popup/widget/UIGraphicScale.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Quorix::Framework {

Engine::Tween& UIGraphicScale::tween() {
    if (!_tween.IsActive()) {
        Engine::Transform* target = _tfTarget ? _tfTarget.get() : transform();
        // From 1 to 0.9 at speed 1 takes 0.1 seconds; a speed of zero or less makes the change
        // instant.
        const float duration =
            _scaleSpeed > 0.f ? std::fabs(_scaleValue.x - _scaleValue.y) / _scaleSpeed : 0.f;
        _tween = Engine::TransformTweens::Scale(*target, _scaleValue.y, duration);
        // Without SetAutoKill(false) the finished tween would be gone before it could play
        // backwards.
        _tween.From(_scaleValue.x).SetAutoKill(false).SetUpdate(true);
        _tween.Rewind();
    }
    return _tween;
}

void UIGraphicScale::ScaleUp() {
    tween().PlayForward();
}

void UIGraphicScale::ScaleDown() {
    tween().PlayBackwards();
}

void UIGraphicScale::OnPointerDown(Engine::PointerEventData&) {
    _isDown = true;
    ScaleUp();
}

void UIGraphicScale::OnPointerUp(Engine::PointerEventData&) {
    _isDown = false;
    ScaleDown();
}

void UIGraphicScale::OnPointerEnter(Engine::PointerEventData&) {
    if (_isDown) ScaleUp();
}

void UIGraphicScale::OnPointerExit(Engine::PointerEventData&) {
    if (_isDown) ScaleDown();
}

void UIGraphicScale::OnDisable() {
    _isDown = false;
    if (!_tween.IsActive()) return;
    // Rewinding before the kill puts the target back at its rest scale.
    _tween.Rewind();
    _tween.Kill();
    _tween = {};
}

void UIGraphicScale::OnDestroy() {
    _tween.Kill();
}

}  // namespace Quorix::Framework
