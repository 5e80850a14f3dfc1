/*
 * Turns the input engine's pointer callbacks into event lists that other code can subscribe to
 * without implementing the handler interfaces. Each callback passes its event data by reference to
 * the list of its kind. The begin and end of a drag also switch a flag, which the click callback
 * consults; the other five callbacks forward whatever its state.
 */
#pragma once

#include "engine/input/events/PointerEventData.h"
#include "engine/input/handlers/IBeginDragHandler.h"
#include "engine/input/handlers/IDragHandler.h"
#include "engine/input/handlers/IEndDragHandler.h"
#include "engine/input/handlers/IPointerClickHandler.h"
#include "engine/input/handlers/IPointerDownHandler.h"
#include "engine/input/handlers/IPointerEnterHandler.h"
#include "engine/input/handlers/IPointerExitHandler.h"
#include "engine/input/handlers/IPointerUpHandler.h"
#include "framework/core/CachedComponent.h"
#include "framework/events/EventList.h"

namespace Game {

// A touch surface over the board: it hands every pointer callback it receives to its listeners. A
// click that ends a drag is not a click.
class UITouchDetector final : public Quorix::Framework::CachedComponent,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IDragHandler,
                              public Engine::IBeginDragHandler,
                              public Engine::IEndDragHandler,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerExitHandler {
public:
    using PointerEvent = Quorix::Framework::EventList<Engine::PointerEventData&>;

    // The lists pass a non-const reference, so a listener can change the event data that the
    // caller still holds.
    PointerEvent eventPointerClick;
    PointerEvent eventPointerDown;
    PointerEvent eventPointerUp;
    PointerEvent eventPointerEnter;
    PointerEvent eventPointerExit;
    PointerEvent eventBeginDrag;
    PointerEvent eventDrag;
    PointerEvent eventEndDrag;

    // True from just before eventBeginDrag is invoked until just before eventEndDrag is.
    bool isDragging() const { return _isDragging; }

    // For begin, click, end the click is swallowed; for begin, end, click it goes out.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override { eventPointerDown.Invoke(eventData); }
    void OnPointerUp(Engine::PointerEventData& eventData) override { eventPointerUp.Invoke(eventData); }
    void OnDrag(Engine::PointerEventData& eventData) override { eventDrag.Invoke(eventData); }
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override { eventPointerEnter.Invoke(eventData); }
    void OnPointerExit(Engine::PointerEventData& eventData) override { eventPointerExit.Invoke(eventData); }

private:
    // Written only by OnBeginDrag and OnEndDrag, so the two must come in pairs: until the end
    // arrives, clicks stay blocked.
    bool _isDragging = false;
};

}  // namespace Game
