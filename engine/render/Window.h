#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/ListenerList.h"

namespace Engine {

// The game's window and its SDL renderer, or in headless mode an off-screen software canvas of the
// same size, so one rendering path serves the screen, tests and screenshots.
// While alive it is the Graphics target and Window::main().
class Window {
public:
    struct Options {
        int width = 540;   // portrait 9:16
        int height = 960;
        bool headless = false;
        std::string title = "Merge Vanguard";
        bool resizable = true;
        bool highDpi = true;
    };
    using EventListener = std::function<void(const SDL_Event&)>;

    // nullptr on failure, with one line in `error` (and the log) that says why; a window that
    // cannot be opened suggests running with --headless.
    static std::unique_ptr<Window> Create(const Options& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The live window, or nullptr.
    static Window* main() { return s_main; }

    // Pumps pending SDL events: quit -> Application::Quit, focus -> NotifyFocus, minimise/restore ->
    // NotifyPause, resize -> new target size, F11 -> fullscreen toggle. Every event then goes to the
    // listeners and to `callback`. Works headless too (synthetic events pushed with SDL_PushEvent).
    void PollEvents(const EventListener& callback = {});
    // Returns an id for RemoveEventListener.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    // Shows the frame. Without vsync the rate is capped here at Application::targetFrameRate(), or
    // at the display's refresh rate when none is set; so is a run whose vsync the driver does not
    // honour (a virtual display: presents return at once), noticed after a second of too-fast
    // presents. Never headless: headless runs go as fast as the CPU allows.
    void Present();
    // Writes the current frame to `path` as PNG. With `redraw` the frame is first drawn again
    // (RenderPipeline::DrawFrame), since a presented back buffer cannot be read back; without it the
    // target is read as it stands (for callers that draw through Graphics themselves).
    // False, with a logged error, when it cannot be read or written.
    bool Capture(const std::string& path, bool redraw = true);

    bool headless() const { return _headless; }
    bool fullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen);
    // Size of the render target in pixels (drawable size; larger than the window on high-DPI).
    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    // Window size in screen points, the units of SDL mouse events.
    int width() const { return _width; }
    int height() const { return _height; }
    // Pixels per point: multiply event coordinates by it to get target pixels.
    float pixelScale() const { return _width > 0 ? float(_pixelWidth) / float(_width) : 1.f; }
    bool softwareRenderer() const { return _software; }

    SDL_Window* sdlWindow() const { return _window; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }

private:
    Window() = default;
    void HandleEvent(const SDL_Event& event);
    void RefreshSize();
    void Pace();
    void CapFrameRate(int fps);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _canvas = nullptr;  // headless target
    bool _headless = false;
    bool _fullscreen = false;
    bool _software = false;
    bool _vsync = false;
    bool _vsyncIgnored = false;
    int _fastPresents = 0;  // presents in a row that came back well inside a refresh period
    int _width = 0, _height = 0;
    int _pixelWidth = 0, _pixelHeight = 0;
    std::uint64_t _lastPresent = 0;
    ListenerList<const SDL_Event&> _listeners;

    static inline Window* s_main = nullptr;
};

}  // namespace Engine
