/*
 * Holds the program-wide settings and life-cycle flags, passes pause, focus and quit on to
 * listeners, and opens web links. A Notify call compares the report with the stored flag, stores
 * it and only then calls the listeners. Quitting is latched, so its listeners run once until Reset
 * clears the latch.
 */
#include "engine/app/Application.h"

#include <string>

#include "engine/app/ListenerList.h"
#include "engine/app/UrlLauncher.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct Listeners {
    ListenerList<bool> pause;
    ListenerList<bool> focus;
    ListenerList<> quit;
};

// Built on first use, so a listener can be added even during static initialization.
Listeners& AllListeners() {
    static Listeners s;
    return s;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Only `s` is folded, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(s[i]) != prefix[i]) return false;
    return true;
}

// An http(s) URL with a host and no whitespace or control characters; the launcher gets it as one
// argument, but a stray newline or space would still confuse the browser and the log.
bool IsWebUrl(std::string_view url) {
    constexpr std::size_t kMaxLength = 8192;
    if (url.size() > kMaxLength) return false;
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without the cast.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    std::size_t rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    std::string_view authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

}  // namespace

std::string_view Application::version() {
    return MV_VERSION;
}

void Application::SetScreenRefreshRate(int hz) {
    if (hz > 0) s_screenRefreshRate = hz;
}

void Application::SetTargetFrameRate(int fps) {
    s_targetFrameRate = fps > 0 ? fps : -1;
}

void Application::SetVSyncCount(int count) {
    s_vSyncCount = count < 0 ? 0 : (count > 4 ? 4 : count);
}

// Each list numbers its own ids from 1, so an id must go back to the matching Remove call.
int Application::AddPauseListener(std::function<void(bool)> fn) {
    return AllListeners().pause.Add(std::move(fn));
}
bool Application::RemovePauseListener(int id) {
    return AllListeners().pause.Remove(id);
}
int Application::AddFocusListener(std::function<void(bool)> fn) {
    return AllListeners().focus.Add(std::move(fn));
}
bool Application::RemoveFocusListener(int id) {
    return AllListeners().focus.Remove(id);
}
int Application::AddQuitListener(std::function<void()> fn) {
    return AllListeners().quit.Add(std::move(fn));
}
bool Application::RemoveQuitListener(int id) {
    return AllListeners().quit.Remove(id);
}

void Application::NotifyPause(bool paused) {
    if (paused == s_paused) return;
    // Set before the listeners run, so isPaused() agrees with their argument and a nested report
    // of the same state is dropped.
    s_paused = paused;
    AllListeners().pause.Invoke(paused);
}

void Application::NotifyFocus(bool focused) {
    if (focused == s_focused) return;
    s_focused = focused;
    AllListeners().focus.Invoke(focused);
}

void Application::RunQuitHandlers() {
    // The window can close without Quit having been called; either way the process is ending.
    s_quitRequested = true;
    if (s_quitHandlersRan) return;
    // Set before the call so that a quit listener that gets back here does not start a second
    // round.
    s_quitHandlersRan = true;
    AllListeners().quit.Invoke();
}

bool Application::OpenURL(std::string_view url) {
    std::string text(url);
    // Checked ahead of the headless branch, so a headless run refuses the same URLs as a windowed
    // one.
    if (!IsWebUrl(url)) {
        Log::Error("Application: refusing to open \"" + text + "\": only http and https URLs are opened");
        return false;
    }
    if (s_headless) {
        Log::Info("Application: OpenURL (headless, not launched) " + text);
        return true;
    }
    if (std::string error; !UrlLauncher::Open(text, error)) {
        Log::Error("Application: cannot open " + text + ": " + error);
        return false;
    }
    Log::Info("Application: opened " + text);
    return true;
}

void Application::Reset() {
    s_screenRefreshRate = 60;
    s_targetFrameRate = -1;
    s_vSyncCount = 1;
    s_headless = false;
    s_presenting = true;
    s_paused = false;
    s_focused = true;
    s_quitRequested = false;
    s_quitHandlersRan = false;
    // Clearing does not restart the id counters, so an id from before the reset cannot remove a
    // later listener.
    Listeners& l = AllListeners();
    l.pause.Clear();
    l.focus.Clear();
    l.quit.Clear();
}

}  // namespace Engine
