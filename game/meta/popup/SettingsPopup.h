#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// The settings popup of the home screen: the music, sound and vibration switches (each a
// SettingsToggle that saves itself), the game's version, and a close button.
class SettingsPopup : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the popup starts.
    void SetBtnClose(Engine::Button* button) { _btnClose = button; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void BtnClose_OnClick();

    Engine::Ref<Engine::Button> _btnClose;
    int _closeListener = 0;
};

}  // namespace Game
