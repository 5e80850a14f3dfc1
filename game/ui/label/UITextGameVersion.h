#pragma once

#include "framework/popup/widget/UITextBase.h"

namespace Game {

// Shows the application's version ("Version: 1.0.0").
class UITextGameVersion : public Quorix::Framework::UITextBase {
protected:
    void Start() override;
};

}  // namespace Game
