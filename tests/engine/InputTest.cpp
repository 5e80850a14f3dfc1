/*
 * Feeds keys, fingers and mouse buttons to Input, as SDL events or injected calls, and checks what
 * game code then sees. Input is queued and takes effect when Frame steps the engine, so the cases
 * queue, step and then ask. Pointer positions are reported in units of a 1080 x 1920 reference
 * canvas, and the scaling test checks that mapping by itself. Input is shared by the whole
 * process, and the base fixture shuts the engine down after each InputTest case.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "EngineFixture.h"
#include "engine/input/CanvasScaling.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

using namespace Engine;

namespace {

// Fills in the keycode but leaves the scancode at zero, so the key has to be recognised by its
// keycode.
SDL_Event KeyEvent(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

}  // namespace

using InputTest = EngineTest;

TEST_F(InputTest, KeysArePressedAndReleasedForExactlyOneFrame) {
    Input::InjectKey(Key::Escape, true);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "applied with the frame, not at once";
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Input::InjectKey(Key::Escape, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));

    // A tap within one frame is both down and up, and not held.
    Input::InjectKey(Key::Space, true);
    Input::InjectKey(Key::Space, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, SdlKeysMapToTheKeyEnum) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    } cases[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_a, Key::A},      {SDLK_z, Key::Z},
                 {SDLK_0, Key::Num0},        {SDLK_9, Key::Num9},         {SDLK_F12, Key::F12},  {SDLK_KP_ENTER, Key::Return},
                 {SDLK_LEFT, Key::Left},     {SDLK_CAPSLOCK, Key::Unknown}};
    // SDLK_AC_BACK is the Android back button and shares Escape, so game code handles both alike.
    // A key without an entry, such as Caps Lock, gives Unknown.
    for (const Case& c : cases) EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);

    // Lookup by name ignores case here. "Unknown" is an enum value but is refused as a name, so a
    // lookup cannot return it.
    EXPECT_EQ(KeyFromName("escape"), Key::Escape);
    EXPECT_EQ(KeyFromName("F5"), Key::F5);
    EXPECT_EQ(KeyName(Key::Num3), "Num3");
    EXPECT_FALSE(KeyFromName("Unknown").has_value());
    EXPECT_FALSE(KeyFromName("Hyper").has_value());

    Input::HandleEvent(KeyEvent(SDLK_b, true));
    Frame();
    Input::HandleEvent(KeyEvent(SDLK_b, true, true));  // auto-repeat is not a new press
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::B));
    EXPECT_TRUE(Input::GetKey(Key::B));

    // Keys let go in another window would stick: losing focus lets them all go.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // No key-up event is sent here, so the focus loss itself has to produce the release that
    // GetKeyUp reports.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Input::HandleEvent(focus);
    Frame();
    EXPECT_FALSE(Input::GetKey(Key::B));
    EXPECT_TRUE(Input::GetKeyUp(Key::B));
}

TEST_F(InputTest, FingersBecomePointersWithSmallIdsInCanvasUnits) {
    // No render target: the screen is the reference canvas, 1:1.
    Input::HandleEvent(FingerEvent(SDL_FINGERDOWN, 1001, 0.5f, 0.25f));
    Input::HandleEvent(FingerEvent(SDL_FINGERDOWN, 2002, 0.1f, 0.1f));
    Frame();
    ASSERT_EQ(Input::pointers().size(), 2u);
    const Pointer* first = Input::GetPointer(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position, (Vector2{540.f, 480.f}));
    EXPECT_EQ(first->pressPosition, first->position);
    EXPECT_TRUE(first->pressedThisFrame);
    ASSERT_NE(Input::GetPointer(1), nullptr);

    Input::HandleEvent(FingerEvent(SDL_FINGERMOTION, 1001, 0.6f, 0.25f));
    // Motion and lift land in the same frame, and the move still counts: 0.1 * 1080 = 108 units.
    // The press position stays where the finger first came down.
    Input::HandleEvent(FingerEvent(SDL_FINGERUP, 1001, 0.6f, 0.25f));
    Frame();
    // The pointer is asked for again after the step instead of reusing the one fetched before it.
    const Pointer* lifted = Input::GetPointer(0);
    ASSERT_NE(lifted, nullptr) << "listed for the frame it lifts";
    EXPECT_TRUE(lifted->releasedThisFrame);
    EXPECT_NEAR(lifted->delta.x, 108.f, 1e-3f);
    EXPECT_EQ(lifted->pressPosition, (Vector2{540.f, 480.f}));
    ASSERT_EQ(Input::pointerEvents().size(), 2u);
    EXPECT_EQ(Input::pointerEvents()[1].type, PointerEvent::Type::Up);

    // The id is free again once the lifted finger is gone; the other finger keeps its own.
    Input::HandleEvent(FingerEvent(SDL_FINGERDOWN, 3003, 0.9f, 0.9f));
    // This step drops the lifted finger before it takes in the new one, so 3003 gets id 0 and not
    // 2.
    Frame();
    EXPECT_EQ(Input::GetPointer(0)->position, (Vector2{972.f, 1728.f}));
    EXPECT_FALSE(Input::GetPointer(1)->pressedThisFrame);
    EXPECT_TRUE(Input::GetPointer(1)->isDown);
}

// The one event is changed and sent again, so fields not mentioned keep their last value. The
// first two sends, a finger's mouse copy and a right click, must leave no pointer behind.
TEST_F(InputTest, MouseIsOnePointerAndItsTouchCopiesAreIgnored) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;  // SDL's mouse copy of a finger
    e.button.x = 10;
    e.button.y = 10;
    Input::HandleEvent(e);
    e.button.which = 0;
    e.button.button = SDL_BUTTON_RIGHT;
    Input::HandleEvent(e);
    Frame();
    EXPECT_TRUE(Input::pointers().empty());

    e.button.button = SDL_BUTTON_LEFT;
    Input::HandleEvent(e);
    Frame();
    const Pointer* mouse = Input::GetPointer(Input::kMousePointerId);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->isDown);
    e.type = SDL_MOUSEBUTTONUP;
    Input::HandleEvent(e);
    // Two steps: the first is the frame of the release, and after the second a finger would no
    // longer be listed.
    Frame();
    Frame();
    ASSERT_NE(Input::GetPointer(Input::kMousePointerId), nullptr) << "the mouse stays as a hover";
    EXPECT_FALSE(Input::GetPointer(Input::kMousePointerId)->isDown);
}

// The scale is the smaller of width / 1080 and height / 1920, and the offset is half of the space
// left over. For 1920 x 1080 the scale is 0.5625, the canvas is 607.5 wide, and (1920 - 607.5) / 2
// = 656.25. An empty screen gets scale 1, because a scale of 0 could not be undone by the round
// trip below.
TEST(CanvasScalingTest, FitsTheReferenceCanvasWithBars) {
    struct Case {
        Vector2 screen;
        float scale;
        Vector2 offset;
    } cases[] = {
        {{1080.f, 1920.f}, 1.f, {0.f, 0.f}},
        {{540.f, 960.f}, 0.5f, {0.f, 0.f}},
        {{1200.f, 1920.f}, 1.f, {60.f, 0.f}},    // wider: bars left and right
        {{1080.f, 2400.f}, 1.f, {0.f, 240.f}},   // taller phone: bars top and bottom
        {{1920.f, 1080.f}, 0.5625f, {656.25f, 0.f}},
        {{0.f, 0.f}, 1.f, {0.f, 0.f}},           // no screen yet
    };
    for (const Case& c : cases) {
        CanvasScaling s = CanvasScaling::For(c.screen);
        EXPECT_FLOAT_EQ(s.scale, c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(s.offset.x, c.offset.x);
        EXPECT_FLOAT_EQ(s.offset.y, c.offset.y);
        Vector2 p{123.f, 456.f};
        Vector2 back = s.ScreenToCanvas(s.CanvasToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST_F(InputTest, InjectedPointsMapThroughTheLetterboxedScreen) {
    Window::Options options;
    options.headless = true;
    options.width = 600;  // wider than 9:16: 30-pixel bars either side at scale 0.5
    options.height = 960;
    std::string error;
    auto window = Window::Create(options, &error);
    ASSERT_TRUE(window) << error;
    // Injected points are in canvas units: 100 * 0.5 + 30 = 80 across and 200 * 0.5 = 100 down on
    // the screen. The position read back is the injected one again.
    Input::InjectPointerDown(0, {100.f, 200.f});
    Frame();
    const Pointer* p = Input::GetPointer(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->screenPosition, (Vector2{80.f, 100.f}));
    EXPECT_EQ(p->position, (Vector2{100.f, 200.f}));
    // Shuts down while the window still exists, as the local variable is destroyed before TearDown
    // runs. TearDown then calls Shutdown a second time, so repeated calls must be harmless.
    Engine::Engine::Shutdown();
}
