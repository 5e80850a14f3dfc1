#pragma once

namespace Content {

// The framework's stock popups, "ConfirmPopup" and "MessagePopup", and the scene-change overlay
// "SceneTransition" that the framework's settings name.
void RegisterPopupTemplates();

}  // namespace Content
