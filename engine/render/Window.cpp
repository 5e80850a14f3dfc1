/*
 * Opens the SDL output that Graphics draws to, either a real window or an off-screen surface, and
 * runs the event and frame timing side of the main loop. Create builds the renderer, then
 * publishes the window through s_main and hands its size and surfaces to Graphics; the destructor
 * takes that back. PollEvents lets HandleEvent update the window or notify Application before
 * listeners see the event. Present shows the frame and then lets Pace hold the loop back,
 * measuring from _lastPresent.
 */
#include "engine/render/Window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/world/RenderPipeline.h"

namespace Engine {
namespace {

constexpr const char* kHeadlessHint = "run with --headless to play without a window";

// Logs before moving the message out, because the moved-from string can no longer be relied on.
// The null result lets Create report and return in one statement.
std::unique_ptr<Window> Fail(std::string message, std::string* error) {
    Log::Error(message);
    if (error) *error = std::move(message);
    return nullptr;
}

// A variable that is set but empty counts as missing.
bool HasDisplay() {
    // An explicit SDL driver (offscreen, kmsdrm, ...) needs no display server; let SDL judge it.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// Without a GPU (no DRI render node) OpenGL is itself a software rasteriser: it takes a tenth of a
// second to start and draws slower than SDL's own software renderer, which our drawing is made
// for. SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still win.
void PreferSoftwareWithoutGpu() {
#ifdef __linux__
    // With the error code, a missing /dev/dri gives an empty range instead of an exception and so
    // counts as having no GPU.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Create(const Options& options, std::string* error) {
    // s_main and the Graphics target are single slots, so a second window would take them from the
    // first.
    if (s_main) return Fail("Window: a window is already open", error);
    if (options.width <= 0 || options.height <= 0)
        return Fail("Window: invalid size " + std::to_string(options.width) + "x" + std::to_string(options.height),
                    error);
    // From here on an early return destroys w, and its destructor releases whatever handles were
    // already created.
    std::unique_ptr<Window> w(new Window());
    w->_headless = options.headless;
    // Smooth scaling for text and sprites drawn at other than their pixel size.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");

    if (options.headless) {
        // Events still flow headless: automation pushes synthetic input through the same queue.
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
            return Fail(std::string("Window: cannot start SDL events: ") + SDL_GetError(), error);
        w->_canvas = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (w->_canvas) w->_renderer = SDL_CreateSoftwareRenderer(w->_canvas);
        // One check covers both failures: without a canvas the renderer was never created and is
        // still null.
        if (!w->_renderer)
            return Fail(std::string("Window: cannot create the off-screen canvas: ") + SDL_GetError(), error);
        w->_software = true;
    } else {
        if (!HasDisplay())
            return Fail(std::string("Window: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); ") +
                            kHeadlessHint,
                        error);
        // Has to come before the renderer is created, which is when SDL reads the driver hint.
        PreferSoftwareWithoutGpu();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return Fail(std::string("Window: cannot start the video system (") + SDL_GetError() + "); " +
                            kHeadlessHint,
                        error);
        Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                       (options.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
        w->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
        if (!w->_window)
            return Fail("Window: cannot open a " + std::to_string(options.width) + "x" +
                            std::to_string(options.height) + " window (" + SDL_GetError() + "); " + kHeadlessHint,
                        error);
        // Only a request at this point; the renderer's own flags replace it below.
        w->_vsync = Application::vSyncCount() > 0;
        Uint32 vsync = w->_vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        // No ACCELERATED flag: SDL still prefers an accelerated driver, and honours SDL_RENDER_DRIVER.
        w->_renderer = SDL_CreateRenderer(w->_window, -1, vsync);
        if (!w->_renderer) {
            Log::Warning(std::string("Window: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
            w->_renderer = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE);
            w->_software = true;
            w->_vsync = false;
        }
        if (!w->_renderer)
            return Fail(std::string("Window: cannot create a renderer (") + SDL_GetError() + "); " + kHeadlessHint,
                        error);
        SDL_RendererInfo info;
        // The first SDL_CreateRenderer call may itself have picked the software driver or gone
        // without vsync, so the flags it reports decide. Pace depends on _vsync being what was
        // granted rather than what was asked for.
        if (SDL_GetRendererInfo(w->_renderer, &info) == 0) {
            w->_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            w->_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        }
        SDL_DisplayMode mode;
        // SDL reports a refresh rate of 0 when it does not know it; Application then keeps the
        // value it has.
        if (SDL_GetWindowDisplayMode(w->_window, &mode) == 0 && mode.refresh_rate > 0)
            Application::SetScreenRefreshRate(mode.refresh_rate);
    }

    s_main = w.get();
    // Fills in the pixel size that SetTarget needs on the next line, so it must run first.
    w->RefreshSize();
    Graphics::SetTarget(w->_renderer, w->_pixelWidth, w->_pixelHeight);
    Graphics::SetTargetFormat(w->_canvas ? w->_canvas->format->format : SDL_GetWindowPixelFormat(w->_window));
    // Headless passes the canvas, a software-rendered window passes the window, and an accelerated
    // one passes null for both.
    Graphics::SetScreenSurface(w->_canvas, w->_software ? w->_window : nullptr);
    RenderPipeline::Install();
    w->_lastPresent = SDL_GetPerformanceCounter();
    return w;
}

// A window that failed inside Create never became s_main, so it leaves Graphics alone. For the
// live one, Graphics lets go of the renderer before it is destroyed, and the renderer goes before
// the window or canvas it draws into.
Window::~Window() {
    if (s_main == this) {
        s_main = nullptr;
        Graphics::SetTarget(nullptr, 0, 0);
    }
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_canvas) SDL_FreeSurface(_canvas);
    SDL_QuitSubSystem(_headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO);
}

// Points and pixels differ on a high-DPI display: a 540x960 window at scale 2 has a 1080x1920
// output. If the output size cannot be read, one pixel per point is assumed.
void Window::RefreshSize() {
    if (_canvas) {
        _width = _pixelWidth = _canvas->w;
        _height = _pixelHeight = _canvas->h;
    } else {
        SDL_GetWindowSize(_window, &_width, &_height);
        if (SDL_GetRendererOutputSize(_renderer, &_pixelWidth, &_pixelHeight) != 0) {
            _pixelWidth = _width;
            _pixelHeight = _height;
        }
    }
    if (s_main == this) Graphics::SetTargetSize(_pixelWidth, _pixelHeight);
}

// Drains the whole queue. HandleEvent goes first, so on a resize the listeners already read the
// new size.
void Window::PollEvents(const EventListener& callback) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
        _listeners.Invoke(event);
        if (callback) callback(event);
    }
}

void Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_KEYDOWN:
            // Ignoring key repeat keeps a held F11 from flipping the mode over and over.
            if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) SetFullscreen(!_fullscreen);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: Application::NotifyPause(true); break;
                case SDL_WINDOWEVENT_RESTORED: Application::NotifyPause(false); break;
                // SDL sends this for size changes made by the user and by the program alike.
                case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshSize(); break;
                default: break;
            }
            break;
        // After these events the contents of render targets, or the textures themselves, are lost,
        // so Graphics is told.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            Graphics::NotifyTargetsReset();
            break;
        default:
            break;
    }
}

int Window::AddEventListener(EventListener listener) { return _listeners.Add(std::move(listener)); }
void Window::RemoveEventListener(int id) { _listeners.Remove(id); }

void Window::SetFullscreen(bool fullscreen) {
    // Headless has no SDL window, so the request is dropped and fullscreen() stays false.
    if (!_window || fullscreen == _fullscreen) return;
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window: cannot change fullscreen: ") + SDL_GetError());
        return;
    }
    // Set only once SDL has agreed, so a failed switch leaves the flag matching the screen. The
    // size is then refreshed at once instead of waiting for the resize event.
    _fullscreen = fullscreen;
    RefreshSize();
}

void Window::Present() {
    SDL_RenderPresent(_renderer);
    if (!_headless) Pace();
    // Taken after Pace, so the next frame's interval starts when this wait ended.
    _lastPresent = SDL_GetPerformanceCounter();
}

// Returns without waiting while vsync appears to work, in which case targetFrameRate is not
// consulted. Otherwise it hands over to CapFrameRate.
void Window::Pace() {
    // At least 1, since the rate is a divisor below.
    const int refresh = std::max(1, Application::screenRefreshRate());
    if (_vsync && !_vsyncIgnored) {
        // Honoured, vsync spaces presents a refresh period apart; a frame loop that gets them
        // back much sooner, frame after frame, would spin a core.
        constexpr int kFastPresentsToNotice = 60;
        const double interval = double(SDL_GetPerformanceCounter() - _lastPresent) / double(SDL_GetPerformanceFrequency());
        // At 60 Hz the limit is 0.75 / 60 = 12.5 ms: a present 5 ms after the last one adds to the
        // run, and a single one after 16 ms resets it to 0.
        _fastPresents = interval < 0.75 / refresh ? _fastPresents + 1 : 0;
        if (_fastPresents < kFastPresentsToNotice) return;
        // Stays set for the life of the window, so the warning appears once and later frames go
        // straight to the cap.
        _vsyncIgnored = true;
        Log::Warning("Window: the display does not wait for vertical sync; frames are capped at " +
                     std::to_string(refresh) + " per second instead");
    }
    const int fps = Application::targetFrameRate();
    CapFrameRate(fps > 0 ? fps : refresh);
}

// fps must be above 0. At 60 fps with 6 ms used, about 10.7 ms remain, so the sleep is 9 ms and
// the loop spins through the rest.
void Window::CapFrameRate(int fps) {
    const double frequency = double(SDL_GetPerformanceFrequency());
    const double frameSeconds = 1.0 / fps;
    double elapsed = double(SDL_GetPerformanceCounter() - _lastPresent) / frequency;
    // Sleep the bulk, then spin the last millisecond: SDL_Delay overshoots by up to a tick.
    if (double rest = frameSeconds - elapsed; rest > 0.002) SDL_Delay(Uint32((rest - 0.001) * 1000.0));
    // Rereads the clock each round, so an overlong sleep or a frame that is already late ends it
    // at once.
    while (double(SDL_GetPerformanceCounter() - _lastPresent) / frequency < frameSeconds) {
    }
}

// The pixels are copied into a temporary surface of the target's size, which is freed whether or
// not reading and saving succeed.
bool Window::Capture(const std::string& path, bool redraw) {
    if (redraw) RenderPipeline::DrawFrame();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, _pixelWidth, _pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        Log::Error(std::string("Window: cannot capture the frame: ") + SDL_GetError());
        return false;
    }
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (!ok) {
        Log::Error(std::string("Window: cannot read the frame back: ") + SDL_GetError());
    } else if (IMG_SavePNG(shot, path.c_str()) != 0) {
        Log::Error("Window: cannot write the screenshot \"" + path + "\": " + IMG_GetError());
        ok = false;
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace Engine
