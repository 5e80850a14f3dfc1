/*
 * Redraws from what the virtual `isOn` reads back after each flip, so a kind that overrides the
 * state still shows the right picture.
 */
#include "game/ui/settings/SettingsToggle.h"

namespace Game {

void SettingsToggle::Awake() {
    UIButtonBase::Awake();
    Refresh();
}

void SettingsToggle::Button_OnClick() {
    SetIsOn(!isOn());
    Refresh();
}

void SettingsToggle::Refresh() {
    Engine::Image* image = _imgToggle.get();
    if (!image) return;
    image->SetSprite(isOn() ? _txrToggleOn : _txrToggleOff);
    image->SetNativeSize();
}

}  // namespace Game
