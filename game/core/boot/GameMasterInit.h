#pragma once

namespace Game {

// The game's start-up hook: runs once per process, before any scene object needs it.
class GameMasterInit {
public:
    GameMasterInit() = delete;

    // The frame-rate rule, then the settings bindings.
    static void RuntimeInit();

    // On a phone: the display's refresh rate capped at 60, vertical sync off. Elsewhere nothing
    // changes.
    static void InitFrameRate(bool isMobilePlatform);

    // One-way bindings of the saved settings to the live systems: later changes of a setting are
    // copied over, changes made on the live side are not written back.
    static void InitSettings();

private:
    static void SettingsMusicVolume_EventValueChanged(const float& volume);
    static void SettingsSoundVolume_EventValueChanged(const float& volume);
    static void SettingsVibrationValue_EventValueChanged(const bool& vibration);
};

}  // namespace Game
