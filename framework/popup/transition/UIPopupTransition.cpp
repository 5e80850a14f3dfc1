/*
 * Converts the current screen size into canvas units: 1920 pixels at scale 1.5 give 1280.
 */
#include "framework/popup/transition/UIPopupTransition.h"

#include "engine/input/CanvasScaling.h"

namespace Quorix::Framework {

Engine::Vector2 UIPopupTransition::screenSize() {
    const Engine::CanvasScaling scaling = Engine::CanvasScaling::Current();
    return scaling.screenSize / scaling.scale;
}

}  // namespace Quorix::Framework
