/*
 * Checks windows, drawing calls and the frame pipeline by reading pixels back, and by the state
 * and the log lines they leave. The WindowTest cases draw into the fixture's headless window,
 * while the WindowCreateTest cases set up the environment and create windows themselves. Graphics
 * is reached through static calls and draws to the current window, so its target goes away with
 * that window. Screen coordinates have y growing downwards, while the camera's world has it
 * growing upwards.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "ScopedEnv.h"
#include "ScopedOverlay.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/render/world/SpriteRenderer.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

const Color kRed{1.f, 0.f, 0.f, 1.f}, kBlue{0.f, 0.f, 1.f, 1.f}, kGreen{0.f, 1.f, 0.f, 1.f};

fs::path TempPng(const char* name) { return fs::temp_directory_path() / (std::string("mv-render-") + name + ".png"); }

class WindowTest : public RenderTest {};

TEST_F(WindowTest, HeadlessCaptureWritesTheFrameAsPng) {
    EXPECT_TRUE(window->headless());
    EXPECT_EQ(Graphics::width(), 540);
    EXPECT_EQ(Graphics::height(), 960);
    GameObject* camera = GameObject::Create("Camera");
    camera->AddComponent<Camera>()->SetBackgroundColor(kBlue);
    auto* disc = GameObject::Create("Disc")->AddComponent<ShapeRenderer>();
    disc->SetCircle(1.f);
    disc->SetColor(kRed);
    // The overlay only registers a drawing function, which runs when the frame is captured, so it
    // has to stay in scope until Capture has returned.
    const ScopedOverlay overlay([] { Graphics::FillRect({0.f, 0.f, 100.f, 50.f}, kGreen); });

    fs::path path = TempPng("capture");
    // Removing a file left by an earlier run makes sure that the image loaded below was written by
    // this capture.
    fs::remove(path);
    ASSERT_TRUE(window->Capture(path.string()));
    auto shot = Texture::LoadPNG(path.string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 540);
    EXPECT_EQ(shot->height(), 960);
    EXPECT_TRUE(Near(shot->GetPixel(270, 480), kRed));    // the disc, centred by the camera
    EXPECT_TRUE(Near(shot->GetPixel(270, 300), kBlue));   // background
    EXPECT_TRUE(Near(shot->GetPixel(10, 10), kGreen));    // the overlay, drawn over the world
    fs::remove(path);
}

TEST_F(WindowTest, CaptureIntoAMissingFolderFailsWithAnError) {
    // The log capture has to exist before the failing call, or the error line would not be in it.
    LogCapture log;
    EXPECT_FALSE(window->Capture("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.Contains("/nonexistent-folder/shot.png"));
}

TEST_F(WindowTest, EventsReachTheApplicationAndTheListeners) {
    std::vector<Uint32> heard;
    int id = window->AddEventListener([&](const SDL_Event& e) { heard.push_back(e.type); });
    // SDL copies the event into its queue, so the local may go out of scope before PollEvents
    // reads it.
    auto push = [](Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        SDL_PushEvent(&e);
    };

    push(SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT_MINIMIZED);
    int seen = 0;
    window->PollEvents([&](const SDL_Event&) { ++seen; });
    // Losing the focus and being minimised drive two separate flags, and the events that undo them
    // are checked as a pair further down.
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(Application::isPaused());
    EXPECT_EQ(seen, 2);

    push(SDL_WINDOWEVENT_RESTORED);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PollEvents();
    EXPECT_TRUE(Application::isFocused());
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::quitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The listener is removed after the quit event was queued but before it is polled. Events are
    // handed out in PollEvents, so heard ends with the four window events and no SDL_QUIT, while
    // the application still gets the quit.
    window->RemoveEventListener(id);
    window->PollEvents();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(heard, (std::vector<Uint32>{SDL_WINDOWEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT}));
}

TEST_F(WindowTest, NestedClipsIntersect) {
    Graphics::Clear(Color::black());
    Graphics::PushClipRect({100.f, 100.f, 200.f, 200.f});
    Graphics::PushClipRect({250.f, 50.f, 200.f, 100.f});
    // The outer clip spans 100 to 300 both ways, the inner one 250 to 450 across and 50 to 150
    // down. What they share is 250 to 300 by 100 to 150, a square of 50.
    EXPECT_EQ(Graphics::clipRect(), (Rect{250.f, 100.f, 50.f, 50.f}));
    Graphics::FillRect({0.f, 0.f, 540.f, 960.f}, kRed);
    Graphics::PopClipRect();
    Graphics::PushClipRect({0.f, 0.f, 50.f, 50.f});  // outside the outer clip: draws nothing
    Graphics::FillRect({0.f, 0.f, 540.f, 960.f}, kGreen);
    Graphics::PopClipRect();
    Graphics::PopClipRect();
    EXPECT_EQ(Graphics::clipRect(), (Rect{0.f, 0.f, 540.f, 960.f}));

    // The right and bottom edges are exclusive, so (299, 149) is the last red pixel. (240, 110)
    // and (120, 120) lie in the outer clip alone, and (10, 10) would turn green if the third clip
    // replaced the outer one instead of meeting it.
    struct Probe {
        int x, y;
        Color expected;
    } probes[] = {{260, 110, kRed},           {299, 149, kRed},  {240, 110, Color::black()},
                  {260, 160, Color::black()}, {10, 10, Color::black()}, {120, 120, Color::black()}};
    for (const auto& p : probes) EXPECT_TRUE(Near(PixelAt(p.x, p.y), p.expected)) << p.x << "," << p.y;
}

TEST_F(WindowTest, DrawsTexturesTintedFlippedAndRotated) {
    // Left column red, right column blue.
    const std::uint32_t pixels[4] = {0xff0000ffu, 0x0000ffffu, 0xff0000ffu, 0x0000ffffu};
    // The words hold red in the highest byte and alpha in the lowest, so 0xff0000ff is solid red
    // and 0x0000ffff solid blue.
    auto texture = Texture::FromPixels(2, 2, pixels);
    ASSERT_TRUE(texture);
    EXPECT_TRUE(Near(texture->GetPixel(1, 0), kBlue));
    Graphics::Clear(Color::black());
    Graphics::DrawTexture(*texture, {0.f, 0.f, 100.f, 100.f});
    Graphics::DrawTexture(*texture, {200.f, 0.f, 100.f, 100.f}, Color::white(), 0.f, {0.5f, 0.5f}, true);
    // Half alpha over black gives half red. As 127.5 is no whole channel value, the probe for it
    // allows a difference of 3 steps in 255.
    Graphics::DrawTexture(*texture, {400.f, 0.f, 100.f, 100.f}, Color{1.f, 1.f, 1.f, 0.5f});
    Graphics::DrawTexture(*texture, {0.f, 200.f, 100.f, 100.f}, Color::white(), 90.f);  // left column to the top
    EXPECT_TRUE(Near(PixelAt(10, 50), kRed));
    EXPECT_TRUE(Near(PixelAt(90, 50), kBlue));
    EXPECT_TRUE(Near(PixelAt(210, 50), kBlue));
    EXPECT_TRUE(Near(PixelAt(410, 50), Color{0.5f, 0.f, 0.f, 1.f}, 3.f / 255.f));
    EXPECT_TRUE(Near(PixelAt(50, 210), kRed));
    EXPECT_TRUE(Near(PixelAt(50, 290), kBlue));
}

TEST_F(WindowTest, DrawsTrianglesWithVertexColours) {
    Graphics::Clear(Color::black());
    const Vertex vertices[3] = {{{0.f, 0.f}, kGreen, {}}, {{200.f, 0.f}, kGreen, {}}, {{0.f, 200.f}, kGreen, {}}};
    const int indices[3] = {0, 1, 2};
    // The counters are cleared just before the draw, so that the Clear above cannot add to the
    // single call and triangle expected below.
    Graphics::ResetStats();
    Graphics::DrawTriangles(vertices, indices);
    // The slanted edge is the line where x + y = 200. The first probe sums to 40 and is inside,
    // the second sums to 360 and is outside.
    EXPECT_TRUE(Near(PixelAt(20, 20), kGreen));
    EXPECT_TRUE(Near(PixelAt(180, 180), Color::black()));
    EXPECT_EQ(Graphics::stats().drawCalls, 1);
    EXPECT_EQ(Graphics::stats().triangles, 1);
}

TEST_F(WindowTest, SpriteFollowsItsTransformAndPivot) {
    const std::uint32_t white[1] = {0xffffffffu};
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::black());
    // The size is half the view's height: 960 pixels over 16 units makes 60 a unit.
    camera->SetOrthographicSize(8.f);  // 60 px per unit, world origin at (270, 480)
    GameObject* go = GameObject::Create("Sprite");
    go->transform()->SetPosition({1.f, 1.f, 0.f});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetTexture(Texture::FromPixels(1, 1, white));
    sprite->SetColor(kRed);
    sprite->SetSize({2.f, 1.f});
    sprite->SetPivot({0.f, 0.f});  // bottom-left corner at the position
    // The position (1, 1) lands at (330, 420) on the screen, and the size of 2 by 1 units covers x
    // from 330 to 450 and y from 360 to 420. Each probe lies 5 pixels from an edge, so an error in
    // the pivot or in the direction of y moves the sprite off them.
    RenderPipeline::DrawFrame();
    EXPECT_TRUE(Near(PixelAt(335, 415), kRed));       // just inside the bottom-left corner
    EXPECT_TRUE(Near(PixelAt(445, 365), kRed));       // just inside the top-right corner
    EXPECT_TRUE(Near(PixelAt(325, 415), Color::black()));
    EXPECT_TRUE(Near(PixelAt(335, 425), Color::black()));
}

TEST_F(WindowTest, TexturesSurviveANewTarget) {
    const std::uint32_t white[1] = {0xffffffffu};
    auto texture = Texture::FromPixels(1, 1, white);
    // This first draw makes the texture known to the old renderer. Without it the second draw
    // would be a first use and prove nothing about surviving.
    Graphics::DrawTexture(*texture, {0.f, 0.f, 10.f, 10.f});
    window.reset();  // the renderer and its uploaded copies go away
    Window::Options options;
    options.headless = true;
    window = Window::Create(options);
    ASSERT_TRUE(window);
    Graphics::Clear(Color::black());
    Graphics::DrawTexture(*texture, {0.f, 0.f, 10.f, 10.f}, kBlue);
    EXPECT_TRUE(Near(PixelAt(5, 5), kBlue));
}

// The three failures are a missing file, three words where 2 by 2 needs four, and an empty size.
// Each must log exactly one error, hence the count of 3. No window is created here.
TEST(TextureTest, BadInputIsAnErrorNotACrash) {
    LogCapture log;
    EXPECT_EQ(Texture::LoadPNG("/nonexistent/art.png"), nullptr);
    EXPECT_TRUE(log.Contains("/nonexistent/art.png"));
    const std::uint32_t three[3] = {0, 0, 0};
    EXPECT_EQ(Texture::FromPixels(2, 2, three), nullptr);
    EXPECT_EQ(Texture::FromPixels(0, 0, {}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(WindowCreateTest, WithoutADisplayItFailsFastSuggestingHeadless) {
    // SDL picks its video driver from these variables. All three have to be cleared, since one
    // left over from the desktop could let the window open.
    ScopedEnv driver("SDL_VIDEODRIVER"), display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    driver.Set(nullptr);
    display.Set(nullptr);
    wayland.Set(nullptr);
    LogCapture log;
    std::string error;
    // The reason must reach both the caller's string and the log, and a failed Create must leave
    // no main window behind.
    EXPECT_EQ(Window::Create(Window::Options{}, &error), nullptr);
    EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_TRUE(log.Contains("--headless"));
    EXPECT_EQ(Window::main(), nullptr);
}

TEST(WindowCreateTest, OpensARealWindowOnTheOffscreenDriver) {
    ScopedEnv driver("SDL_VIDEODRIVER"), renderDriver("SDL_RENDER_DRIVER"), framebuffer("SDL_FRAMEBUFFER_ACCELERATION");
    driver.Set("offscreen");
    // Keep to software: the offscreen driver's GL path loads Mesa, whose allocations trip the leak checker.
    renderDriver.Set("software");
    framebuffer.Set("0");
    std::string error;
    auto window = Window::Create(Window::Options{}, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_FALSE(window->headless());
    EXPECT_EQ(window->pixelWidth(), 540);
    EXPECT_EQ(window->pixelHeight(), 960);
    EXPECT_EQ(Window::main(), window.get());
    EXPECT_STREQ(SDL_GetWindowTitle(window->sdlWindow()), "Merge Vanguard");
    EXPECT_TRUE(SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_RESIZABLE);
    std::string second;
    // A second window is refused while the first one lives, although the options are the same that
    // worked before.
    EXPECT_EQ(Window::Create(Window::Options{}, &second), nullptr);

    // The same key event is sent twice, each time followed by its own poll, so F11 must toggle: on
    // after the first, off after the second.
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    window->PollEvents();
    EXPECT_TRUE(window->fullscreen());
    SDL_PushEvent(&f11);
    window->PollEvents();
    EXPECT_FALSE(window->fullscreen());
    Graphics::Clear(kRed);
    Uint32 v = 0;
    SDL_Rect r{5, 5, 1, 1};
    // The rectangle is a single pixel, so one 32-bit word with a pitch of 4 bytes holds the
    // result. RGBA8888 puts red in the word's highest byte, so solid red reads 0xff0000ff.
    ASSERT_EQ(SDL_RenderReadPixels(window->sdlRenderer(), &r, SDL_PIXELFORMAT_RGBA8888, &v, 4), 0);
    EXPECT_EQ(v, 0xff0000ffu);
    window.reset();
    EXPECT_FALSE(Graphics::hasTarget());
}

}  // namespace
