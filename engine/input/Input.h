#pragma once

#include <span>

#include <SDL_events.h>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerEvent.h"

namespace Engine {

class Window;

// Keyboard and pointer state for the frame. SDL events (from the window) and injected ones
// (automation, tests) are queued and applied together at the start of the frame, in the Input phase,
// so "pressed this frame" means the same for both and lasts exactly one frame.
// The mouse is pointer kMousePointerId (it hovers); fingers get ids 0, 1, 2... while they touch.
class Input {
public:
    static constexpr int kMousePointerId = -1;
    // Runs first in FramePhase::Input.
    static constexpr int kSystemOrder = -1000;

    // Listens to every event of `window`; returns the listener id.
    static int ListenTo(Window& window);
    // Queues one SDL event; everything but keys, mouse and fingers is ignored.
    static void HandleEvent(const SDL_Event& event);

    // Injection, in canvas units; queued exactly like the SDL events they stand for.
    static void InjectPointerDown(int pointerId, Vector2 canvasPosition);
    static void InjectPointerMove(int pointerId, Vector2 canvasPosition);
    static void InjectPointerUp(int pointerId, Vector2 canvasPosition);
    static void InjectKey(Key key, bool down);

    // Held now / went down this frame / went up this frame.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool anyKeyDown();

    // Pointers known this frame: fingers that touch or lifted this frame, and the mouse once seen.
    static std::span<const Pointer> pointers();
    // nullptr when that pointer is not known this frame.
    static const Pointer* GetPointer(int pointerId);
    // This frame's pointer changes in arrival order.
    static std::span<const PointerEvent> pointerEvents();

    // Applies the queue; the frame loop calls it through the Input phase.
    static void BeginFrame();
    // Forgets every key, pointer and queued event.
    static void Reset();
};

}  // namespace Engine
