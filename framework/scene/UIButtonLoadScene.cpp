/*
 * Forwards a press to the shared scene loader with the stored index.
 */
#include "framework/scene/UIButtonLoadScene.h"

#include "framework/scene/SceneLoaderHelper.h"

namespace Quorix::Framework {

void UIButtonLoadScene::Button_OnClick() {
    SceneLoaderHelper::Load(_sceneIndex);
}

}  // namespace Quorix::Framework
