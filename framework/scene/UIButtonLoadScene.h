#pragma once

#include "framework/popup/widget/UIButtonBase.h"

namespace Quorix::Framework {

// Loads a scene (by build index) through the scene loader when pressed.
class UIButtonLoadScene final : public UIButtonBase {
public:
    void SetSceneIndex(int index) { _sceneIndex = index; }

protected:
    void Button_OnClick() override;

private:
    int _sceneIndex = 0;
};

}  // namespace Quorix::Framework
