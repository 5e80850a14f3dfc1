#include "app/FrameDriver.h"

#include <emscripten/emscripten.h>

// In a page the frame is the browser's animation-frame callback: a loop of our own would never give
// the page back its events. A fixed-step run (automation) plays frames until most of the display's
// frame time is used, so a script runs faster than real time and the page still repaints.
namespace App {
namespace {

constexpr double kBudgetMs = 12.0;

FrameDriver::Loop s_loop;

// clang-format off
EM_JS(void, mv_page_looping, (), {
    Module.mvLooping = true;
});
EM_JS(void, mv_page_finished, (int status), {
    if (typeof Module.mvFinished === "function") Module.mvFinished(status);
});
// clang-format on

void OneAnimationFrame() {
    const double start = emscripten_get_now();
    do {
        if (!s_loop.frame()) {
            emscripten_cancel_main_loop();
            mv_page_finished(s_loop.finish());
            return;
        }
    } while (s_loop.asFastAsPossible && emscripten_get_now() - start < kBudgetMs);
}

}  // namespace

int FrameDriver::Run(Loop loop) {
    s_loop = std::move(loop);
    mv_page_looping();
    emscripten_set_main_loop(&OneAnimationFrame, 0, false);
    return 0;
}

}  // namespace App
