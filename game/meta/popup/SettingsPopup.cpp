/*
 * Connects the settings popup's close button for as long as the component lives, and closes the
 * popup found on the same object when it is pressed.
 */
#include "game/meta/popup/SettingsPopup.h"

#include "engine/core/GameObject.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace Game {

void SettingsPopup::Start() {
    if (Engine::Button* close = _btnClose.get()) _closeListener = close->onClick().Add([this] { BtnClose_OnClick(); });
}

void SettingsPopup::OnDestroy() {
    if (Engine::Button* close = _btnClose.get()) close->onClick().Remove(_closeListener);
}

void SettingsPopup::BtnClose_OnClick() {
    if (auto* popup = GetComponent<Quorix::Framework::UIPopupBehaviour>()) popup->Close();
}

}  // namespace Game
