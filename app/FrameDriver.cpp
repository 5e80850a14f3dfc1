/*
 * Blocks the caller until frame() returns false, without reading asFastAsPossible, then returns
 * finish()'s status.
 */
#include "app/FrameDriver.h"

namespace App {

int FrameDriver::Run(Loop loop) {
    while (loop.frame()) {
    }
    return loop.finish();
}

}  // namespace App
