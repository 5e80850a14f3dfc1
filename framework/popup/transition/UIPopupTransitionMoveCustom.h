#pragma once

#include "framework/popup/transition/UIPopupTransitionMove.h"

namespace Quorix::Framework {

// The game's slide: as the plain one, or, top-down, dropping in from just above the screen.
class UIPopupTransitionMoveCustom final : public UIPopupTransitionMove {
public:
    Engine::Tween ConstructTransition(UIPopupBehaviour& popup) override;

    bool isMoveTopDown() const { return _isMoveTopDown; }
    void SetMoveTopDown(bool topDown) { _isMoveTopDown = topDown; }

private:
    bool _isMoveTopDown = false;
};

}  // namespace Quorix::Framework
