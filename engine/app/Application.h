#pragma once

#include <functional>
#include <string_view>

namespace Engine {

// What the running program is and how it is told about its life: pause, focus, quit. The window layer
// (or the headless runner) reports events through the Notify calls; game code listens. Main thread only.
class Application {
public:
    static std::string_view productName() { return "Merge Vanguard"; }
    static std::string_view identifier() { return "com.quorix.mergevanguard"; }
    // "major.minor" of the build.
    static std::string_view version();
    static bool isMobilePlatform() { return false; }

    // Reported by the window layer; 60 until it knows better.
    static int screenRefreshRate() { return s_screenRefreshRate; }
    static void SetScreenRefreshRate(int hz);
    // -1 (any value <= 0) lets the platform choose.
    static int targetFrameRate() { return s_targetFrameRate; }
    static void SetTargetFrameRate(int fps);
    // Vertical blanks per frame, 0 (off) to 4.
    static int vSyncCount() { return s_vSyncCount; }
    static void SetVSyncCount(int count);

    // No window and no sound; OpenURL only logs.
    static bool isHeadless() { return s_headless; }
    static void SetHeadless(bool headless) { s_headless = headless; }
    // Off for a run nobody will ever see (a balance simulation: no window, no screenshot). Work that
    // only a viewer could notice (painted pictures, particles, damage numbers) is then skipped; game
    // logic never asks, so a battle ends the same either way.
    static bool isPresenting() { return s_presenting; }
    static void SetPresenting(bool presenting) { s_presenting = presenting; }

    // Listeners hear only changes: a repeated report of the same state is dropped.
    static bool isPaused() { return s_paused; }
    static bool isFocused() { return s_focused; }
    static int AddPauseListener(std::function<void(bool paused)> fn);
    static bool RemovePauseListener(int id);
    static int AddFocusListener(std::function<void(bool focused)> fn);
    static bool RemoveFocusListener(int id);
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);

    // Quit only raises quitRequested(); the frame-loop driver stops and calls RunQuitHandlers, which runs
    // the quit listeners once however often it is called.
    static int AddQuitListener(std::function<void()> fn);
    static bool RemoveQuitListener(int id);
    static void Quit() { s_quitRequested = true; }
    static bool quitRequested() { return s_quitRequested; }
    static void RunQuitHandlers();

    // Opens an http(s) URL in the desktop browser. False (and an error line) for anything else or when
    // the browser launcher cannot be started.
    static bool OpenURL(std::string_view url);

    // Puts every setting, flag and listener back to its start value (tests, engine shutdown).
    static void Reset();

private:
    static inline int s_screenRefreshRate = 60;
    static inline int s_targetFrameRate = -1;
    static inline int s_vSyncCount = 1;
    static inline bool s_headless = false;
    static inline bool s_presenting = true;
    static inline bool s_paused = false;
    static inline bool s_focused = true;
    static inline bool s_quitRequested = false;
    static inline bool s_quitHandlersRan = false;
};

}  // namespace Engine
