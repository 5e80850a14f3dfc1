#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/events/PointerEventData.h"
#include "engine/render/world/Camera.h"
#include "framework/core/CachedComponent.h"
#include "framework/events/EventList.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/field/input/UITouchDetector.h"

namespace Game {

// Turns the touch surface's pointer callbacks into board positions (world points with z = 0) and
// switches the surface off for good once the battle begins.
class Control final : public Quorix::Framework::CachedComponent {
public:
    using PointEvent = Quorix::Framework::EventList<Engine::Vector3>;

    Control(Engine::Camera* camera, UITouchDetector* uiTouchDetector)
        : _camera(camera), _uiTouchDetector(uiTouchDetector) {}

    PointEvent eventPointerDown;
    PointEvent eventPointerUp;
    PointEvent eventDrag;

    // Activates or deactivates the touch surface's object (an inactive one hears nothing). This
    // component itself stays enabled.
    void SetEnabled(bool enabled);
    // The pointer's screen position seen through the camera, on the board's plane.
    Engine::Vector3 GetPointerPosition(const Engine::PointerEventData& eventData) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_BattleInit(const EventBattleInit&);
    void UITouchDetector_EventPointerDown(Engine::PointerEventData& eventData);
    void UITouchDetector_EventPointerUp(Engine::PointerEventData& eventData);
    void UITouchDetector_EventDrag(Engine::PointerEventData& eventData);

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<UITouchDetector> _uiTouchDetector;
};

}  // namespace Game
