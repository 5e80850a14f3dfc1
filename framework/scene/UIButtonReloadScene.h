#pragma once

#include "framework/popup/widget/UIButtonBase.h"

namespace Quorix::Framework {

// Reloads the current scene through the scene loader when pressed.
class UIButtonReloadScene final : public UIButtonBase {
protected:
    void Button_OnClick() override;
};

}  // namespace Quorix::Framework
