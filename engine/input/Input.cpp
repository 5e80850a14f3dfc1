/*
 * Turns SDL events and injected input into one queue, then into per-frame key and pointer state.
 * Event handlers only append entries, with positions in screen pixels. BeginFrame first drops what
 * belonged to the previous frame, then applies the queue in arrival order, converting positions to
 * canvas units; the query methods read the result. All of it shares one State object, and the
 * first listener or queued entry registers BeginFrame and Reset with the engine.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/CanvasScaling.h"
#include "engine/render/Window.h"

namespace Engine {
namespace {

// Bits, not exclusive states: kHeld lasts until the release, while kDown and kUp mark changes
// within one frame and can both be set.
enum : std::uint8_t { kHeld = 1, kDown = 2, kUp = 4 };

// One entry of any kind; the fields that do not belong to its kind keep their defaults.
struct Queued {
    enum class Kind : std::uint8_t { Key, Pointer, ReleaseAllKeys };
    Kind kind = Kind::Key;
    Key key = Key::Unknown;
    bool down = false;
    PointerEvent::Type type = PointerEvent::Type::Move;
    int pointerId = 0;
    Vector2 screenPosition;
};

struct Finger {
    SDL_FingerID sdlId;
    int pointerId;
    bool lifted;  // its release is queued; the id stays taken until that is applied
};

// Must differ from every real pointer id: the mouse is -1 and fingers count up from 0.
constexpr int kNoPointer = -1000000;

struct State {
    bool hooked = false;
    std::array<std::uint8_t, kKeyCount> keys{};
    std::vector<Queued> queue;
    std::vector<Queued> applying;  // swapped with `queue`, so events queued meanwhile wait a frame
    std::vector<Pointer> pointers;
    std::vector<PointerEvent> events;
    std::vector<Finger> fingers;  // SDL finger -> our small pointer id
};

State& S() {
    static State s;
    return s;
}

// Called from Enqueue as well as ListenTo, so injected input works without a window; the flag
// keeps BeginFrame from being registered twice.
void Hook() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    Engine::AddSystem(FramePhase::Input, Input::kSystemOrder, [] { Input::BeginFrame(); });
    Engine::AddShutdownHook([] { Input::Reset(); });
}

void Enqueue(const Queued& q) {
    Hook();
    S().queue.push_back(q);
}

void EnqueuePointer(PointerEvent::Type type, int id, Vector2 screen) {
    Queued q;
    q.kind = Queued::Kind::Pointer;
    q.type = type;
    q.pointerId = id;
    q.screenPosition = screen;
    Enqueue(q);
}

// The result points into the pointers vector, so adding or erasing a pointer can invalidate it.
Pointer* Find(int id) {
    for (Pointer& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

// The pointer id of a touching finger; a new finger gets the lowest id no other finger holds. A
// lifted finger holds its id until its release is applied, and the frame after that applies its
// removal before any new press, so an id never stands for two fingers in one frame.
int FingerPointerId(SDL_FingerID sdlId, bool allocate) {
    State& s = S();
    for (const Finger& f : s.fingers)
        if (f.sdlId == sdlId && !f.lifted) return f.pointerId;
    if (!allocate) return kNoPointer;
    // With ids 0 and 2 taken, the new finger gets 1. Lifted fingers still count as taken.
    int id = 0;
    while (std::any_of(s.fingers.begin(), s.fingers.end(), [id](const Finger& f) { return f.pointerId == id; })) ++id;
    s.fingers.push_back({sdlId, id, false});
    return id;
}

void LiftFinger(SDL_FingerID sdlId) {
    for (Finger& f : S().fingers)
        if (f.sdlId == sdlId) f.lifted = true;
}

// Only real changes set an edge bit. A press and release in one frame go from 0 to 3 and then to
// 6, so GetKeyDown and GetKeyUp are both true while GetKey is false.
void ApplyKey(Key key, bool down) {
    if (key == Key::Unknown) return;
    std::uint8_t& k = S().keys[std::size_t(key)];
    if (down && !(k & kHeld)) k |= kHeld | kDown;
    if (!down && (k & kHeld)) k = std::uint8_t((k & ~kHeld) | kUp);
}

void ApplyPointer(const Queued& q, const CanvasScaling& scaling) {
    State& s = S();
    Vector2 canvas = scaling.ScreenToCanvas(q.screenPosition);
    Pointer* p = Find(q.pointerId);
    switch (q.type) {
        case PointerEvent::Type::Down:
            if (p && p->isDown) {
                Log::Warning("Input: pointer " + std::to_string(q.pointerId) + " pressed twice; the second press is ignored");
                return;
            }
            if (!p) {
                s.pointers.push_back({});
                // Taken again from the vector because push_back may have moved its elements.
                p = &s.pointers.back();
                p->id = q.pointerId;
                // Starting at the event's own position makes the delta below 0 for a new pointer,
                // not a jump from the origin.
                p->position = canvas;
            }
            p->isDown = true;
            p->pressedThisFrame = true;
            p->pressPosition = canvas;
            break;
        case PointerEvent::Type::Move:
            if (!p) {  // a hover (the mouse, or a pointer not touching)
                s.pointers.push_back({});
                p = &s.pointers.back();
                p->id = q.pointerId;
                p->position = canvas;
            }
            break;
        case PointerEvent::Type::Up:
            // Returns before the event is recorded, so listeners do not see a release without a
            // press.
            if (!p || !p->isDown) return;  // nothing to release
            p->isDown = false;
            // pressedThisFrame is left alone, so a tap that begins and ends within one frame shows
            // both flags with isDown false.
            p->releasedThisFrame = true;
            break;
    }
    // Adds up over the frame: from x = 100, moves to 110 and 125 give a delta of 25.
    p->delta += canvas - p->position;
    p->position = canvas;
    p->screenPosition = q.screenPosition;
    s.events.push_back({q.type, q.pointerId, canvas, q.screenPosition});
}

// Mouse coordinates are in window points; the render target may be larger on high-DPI screens.
Vector2 MouseToScreen(int x, int y) {
    float k = Window::main() ? Window::main()->pixelScale() : 1.f;
    return {float(x) * k, float(y) * k};
}

// SDL reports finger positions as fractions of the window, so 0.5 on a target 1080 wide is 540.
Vector2 FingerToScreen(float nx, float ny) {
    CanvasScaling scaling = CanvasScaling::Current();
    return {nx * scaling.screenSize.x, ny * scaling.screenSize.y};
}

}  // namespace

int Input::ListenTo(Window& window) {
    Hook();
    return window.AddEventListener([](const SDL_Event& e) { HandleEvent(e); });
}

void Input::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A repeat is not a new press; after a focus loss has released the keys, it would
            // press a key again that is still held.
            if (e.key.repeat) return;
            Queued q;
            q.key = KeyFromSdl(e.key.keysym.sym);
            q.down = e.type == SDL_KEYDOWN;
            if (q.key != Key::Unknown) Enqueue(q);
            return;
        }
        case SDL_WINDOWEVENT:
            // Keys let go while another window has focus would stay held forever.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Queued q;
                q.kind = Queued::Kind::ReleaseAllKeys;
                Enqueue(q);
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            EnqueuePointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up,
                           kMousePointerId, MouseToScreen(e.button.x, e.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            EnqueuePointer(PointerEvent::Type::Move, kMousePointerId, MouseToScreen(e.motion.x, e.motion.y));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse's copy of itself
            bool down = e.type == SDL_FINGERDOWN;
            int id = FingerPointerId(e.tfinger.fingerId, down);
            // A motion or release of a finger whose press was not recorded, or was forgotten by
            // Reset, is dropped.
            if (id == kNoPointer) return;
            auto type = down ? PointerEvent::Type::Down
                             : (e.type == SDL_FINGERUP ? PointerEvent::Type::Up : PointerEvent::Type::Move);
            EnqueuePointer(type, id, FingerToScreen(e.tfinger.x, e.tfinger.y));
            // Must follow the id lookup above, which skips lifted fingers.
            if (type == PointerEvent::Type::Up) LiftFinger(e.tfinger.fingerId);
            return;
        }
        default: return;
    }
}

// Converts to screen pixels because the queue stores those; ApplyPointer converts back, so the
// canvas point is the same if the target's size has not changed in between.
void Input::InjectPointerDown(int id, Vector2 p) {
    EnqueuePointer(PointerEvent::Type::Down, id, CanvasScaling::Current().CanvasToScreen(p));
}
void Input::InjectPointerMove(int id, Vector2 p) {
    EnqueuePointer(PointerEvent::Type::Move, id, CanvasScaling::Current().CanvasToScreen(p));
}
void Input::InjectPointerUp(int id, Vector2 p) {
    EnqueuePointer(PointerEvent::Type::Up, id, CanvasScaling::Current().CanvasToScreen(p));
}
void Input::InjectKey(Key key, bool down) {
    Queued q;
    q.key = key;
    q.down = down;
    Enqueue(q);
}

// The range check comes first because Key::Count and anything above it would index past the array.
bool Input::GetKey(Key key) { return key < Key::Count && (S().keys[std::size_t(key)] & kHeld); }
bool Input::GetKeyDown(Key key) { return key < Key::Count && (S().keys[std::size_t(key)] & kDown); }
bool Input::GetKeyUp(Key key) { return key < Key::Count && (S().keys[std::size_t(key)] & kUp); }
bool Input::anyKeyDown() {
    const auto& k = S().keys;
    return std::any_of(k.begin(), k.end(), [](std::uint8_t v) { return v & kDown; });
}

// A view of live data: BeginFrame and Reset change the vector, so do not keep the span across
// frames.
std::span<const Pointer> Input::pointers() { return S().pointers; }
const Pointer* Input::GetPointer(int id) { return Find(id); }
std::span<const PointerEvent> Input::pointerEvents() { return S().events; }

void Input::BeginFrame() {
    State& s = S();
    // Clears the down and up bits of the previous frame and keeps what is still held.
    for (std::uint8_t& k : s.keys) k &= kHeld;
    // Lifted fingers were listed for one frame after they lifted; the mouse stays as a hover.
    std::erase_if(s.pointers, [](const Pointer& p) { return p.releasedThisFrame && p.id != kMousePointerId; });
    for (Pointer& p : s.pointers) {
        p.pressedThisFrame = p.releasedThisFrame = false;
        p.delta = {};
    }
    s.events.clear();
    // The ids become free here. A finger that takes one now has its press applied in the next
    // frame, after the old pointer has been erased.
    std::erase_if(s.fingers, [](const Finger& f) { return f.lifted; });

    // applying was emptied at the end of the last call, so the queue starts empty, and both
    // vectors keep their capacity for reuse.
    std::swap(s.queue, s.applying);
    // Read once, so the whole batch is converted with the same mapping.
    CanvasScaling scaling = CanvasScaling::Current();
    for (const Queued& q : s.applying) {
        switch (q.kind) {
            case Queued::Kind::Key: ApplyKey(q.key, q.down); break;
            case Queued::Kind::Pointer: ApplyPointer(q, scaling); break;
            case Queued::Kind::ReleaseAllKeys:
                // ApplyKey ignores keys that are not held, so just the held ones report going up
                // this frame.
                for (int k = 0; k < kKeyCount; ++k) ApplyKey(Key(k), false);
                break;
        }
    }
    s.applying.clear();
}

// Held keys and pointers vanish without a release being reported. A finger still on the screen is
// ignored until it is pressed again.
void Input::Reset() {
    State& s = S();
    s.keys.fill(0);
    s.queue.clear();
    s.applying.clear();
    s.pointers.clear();
    s.events.clear();
    s.fingers.clear();
}

}  // namespace Engine
