#pragma once

#include <functional>

namespace App {

// Calls the game's frame until it says it is done, then its finish. The desktop runs them in a loop
// on the spot; the browser hands the frame to the page's animation frames and returns at once
// (app/browser/FrameDriver.cpp).
class FrameDriver {
public:
    struct Loop {
        std::function<bool()> frame;    // one frame; false when the game is done
        std::function<int()> finish;    // after the last frame; the exit status
        bool asFastAsPossible = false;  // fixed-step runs: not paced by the display
    };
    // The exit status, or 0 when the loop goes on after Run returns.
    static int Run(Loop loop);
};

}  // namespace App
