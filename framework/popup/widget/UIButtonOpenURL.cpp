/*
 * Hands the stored address to the application on each button click.
 */
#include "framework/popup/widget/UIButtonOpenURL.h"

#include "engine/app/Application.h"

namespace Quorix::Framework {

void UIButtonOpenURL::Button_OnClick() {
    Engine::Application::OpenURL(_strURL);
}

}  // namespace Quorix::Framework
