#include "framework/popup/transition/UIPopupTransitionMoveCustom.h"

namespace Quorix::Framework {

Engine::Tween UIPopupTransitionMoveCustom::ConstructTransition(UIPopupBehaviour& popup) {
    if (_isMoveTopDown) {
        // Anchored y grows upwards: one screen height up is just out of sight.
        SetStartPos({0.f, screenSize().y});
        SetEndPos({0.f, 0.f});
    }
    return UIPopupTransitionMove::ConstructTransition(popup);
}

}  // namespace Quorix::Framework
