#pragma once

namespace Content {

// The framework's stock popups, "ConfirmPopup" and "MessagePopup", the scene-change overlay
// "SceneTransition" that the framework's settings name, and the one-line toast.
void RegisterPopupTemplates();

}  // namespace Content
