#include "engine/app/UrlLauncher.h"

#include <emscripten/emscripten.h>

namespace Engine {
namespace {

// A new tab without a way back to the game's page (noopener), as a link with target=_blank would.
// clang-format off
EM_JS(void, mv_open_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});
// clang-format on

}  // namespace

bool UrlLauncher::Open(std::string url, std::string&) {
    // With noopener the browser answers null whether it opened the tab or a blocker stopped it, so
    // there is no failure to report.
    mv_open_tab(url.c_str());
    return true;
}

}  // namespace Engine
