#pragma once

#include "framework/popup/widget/UITextBase.h"

namespace Game {

// Shows the number of the level to play next ("Level 3"), one-based.
class UITextLevel : public Quorix::Framework::UITextBase {
protected:
    void Start() override;
};

}  // namespace Game
