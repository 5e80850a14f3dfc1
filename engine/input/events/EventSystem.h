#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/events/PointerEventData.h"
#include "engine/input/events/RaycastResult.h"

namespace Engine {

class IRaycaster;

// Routes this frame's pointer events to the UI: each goes to the topmost raycast target under the
// pointer and bubbles up to the nearest object with a handler of its kind (see handlers/). A click
// needs the press and the release over the same click handler, with no drag in between; a drag goes
// to the nearest IDragHandler above the pressed object, so a button inside a scroll list lets the
// list take the drag. Handlers may destroy anything: every object is held by Ref.
class EventSystem {
public:
    // Runs in FramePhase::Input right after Input.
    static constexpr int kSystemOrder = -900;
    static constexpr float kDefaultDragThreshold = 10.f;

    // How far (canvas units) a pressed pointer moves before it drags.
    static float dragThreshold();
    static void SetDragThreshold(float canvasUnits);

    // Every UI object under `canvasPosition`, topmost first (`out` is cleared first).
    static void RaycastAll(Vector2 canvasPosition, std::vector<RaycastResult>& out);
    // The topmost one, or nullptr.
    static GameObject* RaycastTop(Vector2 canvasPosition);
    // Whether the pointer's last event this frame or before was over UI (false for an unknown
    // pointer). A finger that lifted this frame still counts: a tap on a button is not a tap on
    // the board behind it.
    static bool IsPointerOverUI(int pointerId);
    // Routing state of a pointer; nullptr when it is unknown.
    static const PointerEventData* pointerData(int pointerId);

    static void AddRaycaster(IRaycaster* raycaster);
    static void RemoveRaycaster(IRaycaster* raycaster);

    // Routes Input::pointerEvents(); the frame loop calls it through the Input phase.
    static void Process();
    static void Reset();
};

}  // namespace Engine
