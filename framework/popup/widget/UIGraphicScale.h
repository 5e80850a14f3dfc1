#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/handlers/IPointerClickHandler.h"
#include "engine/input/handlers/IPointerDownHandler.h"
#include "engine/input/handlers/IPointerEnterHandler.h"
#include "engine/input/handlers/IPointerExitHandler.h"
#include "engine/input/handlers/IPointerUpHandler.h"
#include "engine/tween/Tween.h"

namespace Quorix::Framework {

// Press feedback: the target shrinks to the pressed scale while a pointer holds it down and grows
// back when the pointer lifts or leaves. Real time, so it also answers on a paused game.
class UIGraphicScale final : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler,
                             public Engine::IPointerEnterHandler,
                             public Engine::IPointerExitHandler,
                             public Engine::IPointerClickHandler {
public:
    void SetTfTarget(Engine::Transform* target) { _tfTarget = target; }
    // x: rest scale, y: pressed scale.
    Engine::Vector2 scaleValue() const { return _scaleValue; }
    void SetScaleValue(Engine::Vector2 value) { _scaleValue = value; }
    // Scale units per second.
    void SetScaleSpeed(float speed) { _scaleSpeed = speed; }
    bool isDown() const { return _isDown; }

    // Towards the pressed scale, or back towards the rest scale ("up" and "down" name the tween's
    // direction, not the size: the pressed scale may be the larger one).
    void ScaleUp();
    void ScaleDown();

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& /*eventData*/) override {}

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Tween& tween();

    Engine::Ref<Engine::Transform> _tfTarget;
    Engine::Vector2 _scaleValue{1.f, 0.9f};
    float _scaleSpeed = 1.f;
    bool _isDown = false;
    Engine::Tween _tween;
};

}  // namespace Quorix::Framework
