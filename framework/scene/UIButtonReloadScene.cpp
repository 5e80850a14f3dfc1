/*
 * Forwards a press to the shared scene loader as a reload request.
 */
#include "framework/scene/UIButtonReloadScene.h"

#include "framework/scene/SceneLoaderHelper.h"

namespace Quorix::Framework {

void UIButtonReloadScene::Button_OnClick() {
    SceneLoaderHelper::Reload();
}

}  // namespace Quorix::Framework
