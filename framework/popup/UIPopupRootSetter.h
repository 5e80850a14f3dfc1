#pragma once

#include "engine/core/Component.h"

namespace Quorix::Framework {

// Put on a scene's popup layer: popups open under it instead of under the first canvas found.
class UIPopupRootSetter final : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Quorix::Framework
