#pragma once

#include <string>

namespace Engine {

// Hands a checked http(s) URL to the platform's browser: xdg-open on the desktop, a new tab in the
// browser build (engine/app/browser). Application::OpenURL checks the URL first.
class UrlLauncher {
public:
    // False with the reason in `error` when the browser could not be reached.
    static bool Open(std::string url, std::string& error);
};

}  // namespace Engine
