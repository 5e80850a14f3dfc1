#pragma once

#include "framework/popup/widget/UIButtonBase.h"

namespace Game {

// The home screen's shop button: a press also ends a tutorial highlight. Opening the shop is the
// popup-opening button's job on the same object.
class ShopButtonOpen : public Quorix::Framework::UIButtonBase {
protected:
    void Button_OnClick() override;
};

}  // namespace Game
