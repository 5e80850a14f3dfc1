#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Quorix::Framework {

class UIPopupBehaviour;

// One part of a popup's opening animation. The popup asks every transition on its object for a
// tween when it wakes, plays them together to open and backwards to close.
class UIPopupTransition : public Engine::Component {
public:
    // The opening tween (lasting popup.openDuration() times the transition's ratio), or an inactive
    // handle for none. Called once, while the popup wakes.
    virtual Engine::Tween ConstructTransition(UIPopupBehaviour& popup) = 0;

protected:
    // The whole screen in canvas units, letterbox bars included: what a popup must cover or clear.
    static Engine::Vector2 screenSize();
};

}  // namespace Quorix::Framework
