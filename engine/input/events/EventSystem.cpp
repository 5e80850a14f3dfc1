/*
 * Turns the frame's pointer events into handler calls on UI objects. Process passes each event to
 * Route, which finds the pointer's Record, raycasts at the new position and hands over to Press,
 * Move or Release; these keep the hover list current and call handlers through Execute. What must
 * last between events, such as the pressed and dragged objects, lives in the Record, while the
 * hit, chain and leaving lists in State are buffers refilled on use. Registering a raycaster is
 * what hooks Process into the frame.
 */
#include "engine/input/events/EventSystem.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/events/IRaycaster.h"
#include "engine/input/handlers/IBeginDragHandler.h"
#include "engine/input/handlers/IDragHandler.h"
#include "engine/input/handlers/IEndDragHandler.h"
#include "engine/input/handlers/IInitializePotentialDragHandler.h"
#include "engine/input/handlers/IPointerClickHandler.h"
#include "engine/input/handlers/IPointerDownHandler.h"
#include "engine/input/handlers/IPointerEnterHandler.h"
#include "engine/input/handlers/IPointerExitHandler.h"
#include "engine/input/handlers/IPointerUpHandler.h"

namespace Engine {
namespace {

// Records are reused, not erased, so a new finger costs no allocation once warm.
struct Record {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;  // pointerEnter and its ancestors that were told "enter"
    bool inUse = false;
    // False until the first event is routed, when there is no earlier position to take a delta
    // from.
    bool seen = false;
    bool ended = false;  // a finger that lifted: forgotten at the next Process
};

struct Leaving {
    Ref<GameObject> object;
    int depth;
};

struct State {
    bool hooked = false;
    float dragThreshold = EventSystem::kDefaultDragThreshold;
    std::vector<IRaycaster*> raycasters;
    std::vector<Record> records;
    std::vector<RaycastResult> hits;
    std::vector<RaycastResult> topHits;
    std::vector<Ref<GameObject>> chain;
    std::vector<Leaving> leaving;
};

State& S() {
    static State s;
    return s;
}

void Hook() {
    State& s = S();
    // Runs on every AddRaycaster; the flag keeps Process from being registered twice, which would
    // route each event twice.
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddSystem(FramePhase::Input, EventSystem::kSystemOrder, [] { EventSystem::Process(); });
    Engine::AddShutdownHook([] { EventSystem::Reset(); });
}

// More than enough handlers of one kind on one object; any beyond are not told.
constexpr std::size_t kMaxHandlersPerObject = 8;

template <class H>
H* AsHandler(Component* c) {
    // Disabled components count as having no handler, so the search in FindHandler goes on past
    // them to the parent.
    return c && c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}

template <class H>
bool HasHandler(const GameObject& go) {
    for (const auto& c : go.components())
        if (AsHandler<H>(c.get())) return true;
    return false;
}

// The nearest object from `go` up that has an H.
template <class H>
GameObject* FindHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HasHandler<H>(*t->gameObject())) return t->gameObject();
    return nullptr;
}

// Tells every H on `go`. They are gathered first: a handler may add, remove or destroy components.
template <class H>
void Execute(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    if (!go) return;
    std::array<Ref<Component>, kMaxHandlersPerObject> found;
    std::size_t n = 0;
    for (const auto& c : go->components())
        if (n < found.size() && AsHandler<H>(c.get())) found[n++] = c.get();
    // Checked again just before each call, because an earlier handler may have disabled or
    // destroyed this component since it was gathered.
    for (std::size_t i = 0; i < n; ++i)
        if (H* h = AsHandler<H>(found[i].get())) (h->*method)(data);
}

template <class H>
Ref<GameObject> ExecuteHierarchy(GameObject* go, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    // The target is fixed before any handler runs and returned as a Ref, so it reads as empty if
    // its own handler destroys it.
    Ref<GameObject> target = FindHandler<H>(go);
    Execute<H>(target.get(), data, method);
    return target;
}

bool IsTouch(int pointerId) { return pointerId != Input::kMousePointerId; }

Record* Find(int pointerId) {
    for (Record& r : S().records)
        if (r.inUse && r.data.pointerId == pointerId) return &r;
    return nullptr;
}

// Finds the pointer's record, or takes a free one, or grows the list. Growing moves the records,
// so a reference from here must not be kept once another pointer may be added.
Record& RecordFor(int pointerId) {
    if (Record* r = Find(pointerId)) return *r;
    auto& records = S().records;
    auto free = std::find_if(records.begin(), records.end(), [](const Record& r) { return !r.inUse; });
    Record& r = free != records.end() ? *free : records.emplace_back();
    // Wipes what the slot's previous pointer left behind, such as its press and drag objects.
    r.data = PointerEventData{};
    r.data.pointerId = pointerId;
    r.hovered.clear();
    r.inUse = true;
    r.seen = r.ended = false;
    return r;
}

int Depth(const GameObject& go) {
    int d = 0;
    for (const Transform* t = go.transform(); t->parent(); t = t->parent()) ++d;
    return d;
}

// Exit for what the pointer left, deepest first; enter for what it is now over (the target and its
// ancestors), the target first.
void UpdateHover(Record& r, const Ref<GameObject>& target) {
    PointerEventData& d = r.data;
    auto& leaving = S().leaving;
    leaving.clear();
    for (std::size_t i = 0; i < r.hovered.size();) {
        GameObject* h = r.hovered[i].get();
        GameObject* t = target.get();
        // An object stays hovered while the new target is below it. Moving from button A to its
        // sibling B inside a panel gives A an exit and B an enter, and the panel hears nothing.
        if (h && t && t->transform()->IsChildOf(h->transform())) {
            ++i;
            continue;
        }
        if (h) leaving.push_back({r.hovered[i], Depth(*h)});
        // The next entry slides into slot i, so i does not advance. Destroyed objects are dropped
        // here too, without an exit call.
        r.hovered.erase(r.hovered.begin() + std::ptrdiff_t(i));
    }
    // A handful of entries: an insertion sort keeps ties in order and allocates nothing.
    for (std::size_t i = 1; i < leaving.size(); ++i)
        for (std::size_t k = i; k > 0 && leaving[k - 1].depth < leaving[k].depth; --k) std::swap(leaving[k - 1], leaving[k]);
    for (const Leaving& l : leaving) Execute<IPointerExitHandler>(l.object.get(), d, &IPointerExitHandler::OnPointerExit);

    // Set after the exit calls, so exit handlers still see the previous target and enter handlers
    // the new one.
    d.pointerEnter = target;
    auto& chain = S().chain;
    chain.clear();
    // The ancestors are collected before any enter call, so a handler that reparents or destroys
    // objects cannot break the walk.
    for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
    for (const Ref<GameObject>& link : chain) {
        GameObject* g = link.get();
        if (!g || std::find(r.hovered.begin(), r.hovered.end(), link) != r.hovered.end()) continue;
        r.hovered.push_back(link);
        Execute<IPointerEnterHandler>(g, d, &IPointerEnterHandler::OnPointerEnter);
    }
}

void Press(Record& r) {
    PointerEventData& d = r.data;
    Ref<GameObject> hit = d.currentRaycast.gameObject;
    d.isPressed = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.delta = {};
    d.pressPosition = d.position;
    d.pressRaycast = d.currentRaycast;
    // A finger may have sent no move before its press, so enter is told here, ahead of the down
    // call.
    UpdateHover(r, hit);

    Ref<GameObject> pressed = ExecuteHierarchy<IPointerDownHandler>(hit.get(), d, &IPointerDownHandler::OnPointerDown);
    // With no down handler on the way up, the nearest click handler takes the press. If a child
    // does take the down, its clicking parent gets no click, because Release compares the two.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit.get());
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    d.pointerDrag = FindHandler<IDragHandler>(hit.get());
    Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(), d,
                                             &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void Move(Record& r) {
    PointerEventData& d = r.data;
    UpdateHover(r, d.currentRaycast.gameObject);
    if (!d.isPressed || !d.pointerDrag) return;

    const float threshold = S().dragThreshold;
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and starts the drag.
    if (!d.dragging && (d.position - d.pressPosition).sqrMagnitude() >= threshold * threshold) {
        Execute<IBeginDragHandler>(d.pointerDrag.get(), d, &IBeginDragHandler::OnBeginDrag);
        d.dragging = true;
    }
    if (!d.dragging) return;
    // The drag belongs to someone else (a list around a button): the button is let go, no click.
    if (d.pointerPress != d.pointerDrag) {
        Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    Execute<IDragHandler>(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

void Release(Record& r) {
    PointerEventData& d = r.data;
    if (!d.isPressed) return;
    Execute<IPointerUpHandler>(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
    // Looked up under the release position, after the up handlers ran, so a click needs the
    // pointer to end over the object that took the press.
    Ref<GameObject> clickHandler = FindHandler<IPointerClickHandler>(d.currentRaycast.gameObject.get());
    if (d.eligibleForClick && d.pointerPress && d.pointerPress == clickHandler)
        Execute<IPointerClickHandler>(d.pointerPress.get(), d, &IPointerClickHandler::OnPointerClick);
    if (d.dragging) Execute<IEndDragHandler>(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);

    // Cleared only after the up, click and end-drag calls, so those handlers can still read the
    // state of the press.
    d.isPressed = d.dragging = d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    // A lifted finger is over nothing; the mouse keeps hovering.
    UpdateHover(r, IsTouch(d.pointerId) ? Ref<GameObject>{} : d.currentRaycast.gameObject);
    // The record stays readable until the next Process, and currentRaycast keeps its last hit, so
    // IsPointerOverUI still answers for a finger lifted this frame.
    r.ended = IsTouch(d.pointerId);
}

void Route(const PointerEvent& e) {
    State& s = S();
    Record& r = RecordFor(e.pointerId);
    PointerEventData& d = r.data;
    // Must come before position is overwritten below.
    d.delta = r.seen ? e.position - d.position : Vector2{};
    r.seen = true;
    r.ended = false;
    d.position = e.position;
    d.screenPosition = e.screenPosition;
    EventSystem::RaycastAll(d.position, s.hits);
    d.currentRaycast = s.hits.empty() ? RaycastResult{} : s.hits.front();
    // Set even when nothing was hit, so the raycast position always matches the event.
    d.currentRaycast.position = d.position;
    switch (e.type) {
        case PointerEvent::Type::Down: Press(r); break;
        case PointerEvent::Type::Move: Move(r); break;
        case PointerEvent::Type::Up: Release(r); break;
    }
}

}  // namespace

float EventSystem::dragThreshold() { return S().dragThreshold; }
// Move squares the threshold, so without the clamp -10 would act like 10.
void EventSystem::SetDragThreshold(float canvasUnits) { S().dragThreshold = std::max(0.f, canvasUnits); }

void EventSystem::RaycastAll(Vector2 canvasPosition, std::vector<RaycastResult>& out) {
    out.clear();
    auto& list = S().raycasters;
    // Sort orders may change at any time; the list is short and nearly always sorted already.
    for (std::size_t i = 1; i < list.size(); ++i)
        for (std::size_t j = i; j > 0; --j) {
            // Insertion sort in place, topmost first: sort orders 5, 7 become 7, 5. Full ties are
            // not swapped and keep their order.
            IRaycaster* a = list[j - 1];
            IRaycaster* b = list[j];
            bool bOnTop = b->sortOrder() != a->sortOrder() ? b->sortOrder() > a->sortOrder() : b->drawRank() > a->drawRank();
            if (!bOnTop) break;
            std::swap(list[j - 1], list[j]);
        }
    // The joined list is topmost first only because each raycaster appends its own hits that way.
    // Raycast must not add or remove raycasters, as that would invalidate this loop.
    for (IRaycaster* r : list) r->Raycast(canvasPosition, out);
}

GameObject* EventSystem::RaycastTop(Vector2 canvasPosition) {
    // A separate buffer from the one Route fills, so a query does not overwrite the routed hits.
    auto& hits = S().topHits;
    RaycastAll(canvasPosition, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    const PointerEventData* d = pointerData(pointerId);
    return d && d->currentRaycast.gameObject;
}

// The pointer aims into the record list, so use it at once: a new pointer or Reset can invalidate
// it.
const PointerEventData* EventSystem::pointerData(int pointerId) {
    const Record* r = Find(pointerId);
    return r ? &r->data : nullptr;
}

// Null and duplicates are ignored. The list does not own its entries, so a raycaster must be
// removed before it is destroyed.
void EventSystem::AddRaycaster(IRaycaster* raycaster) {
    Hook();
    auto& list = S().raycasters;
    if (raycaster && std::find(list.begin(), list.end(), raycaster) == list.end()) list.push_back(raycaster);
}

void EventSystem::RemoveRaycaster(IRaycaster* raycaster) { std::erase(S().raycasters, raycaster); }

void EventSystem::Process() {
    // Freed before routing, so a finger that lands now with the same id starts with a clean
    // record.
    for (Record& r : S().records)
        if (r.ended) r.inUse = false;
    for (const PointerEvent& e : Input::pointerEvents()) Route(e);
}

// Drops the routing state and restores the default threshold; the registered raycasters and the
// hooked flag stay.
void EventSystem::Reset() {
    State& s = S();
    s.records.clear();
    s.hits.clear();
    s.topHits.clear();
    s.chain.clear();
    s.leaving.clear();
    s.dragThreshold = kDefaultDragThreshold;
}

}  // namespace Engine
