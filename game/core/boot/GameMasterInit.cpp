/*
 * Sets the frame rate on phones, then ties the saved sound, music and vibration settings to the
 * systems that use them. Each setting is copied over once and then followed through its change
 * event.
 */
#include "game/core/boot/GameMasterInit.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "framework/audio/AudioManager.h"
#include "game/core/data/DataSettings.h"
#include "platform/haptics/Haptics.h"

namespace Game {

using Quorix::Framework::AudioManager;

namespace {
constexpr int kMaxFrameRate = 60;
}  // namespace

void GameMasterInit::RuntimeInit() {
    InitFrameRate(Engine::Application::isMobilePlatform());
    InitSettings();
}

void GameMasterInit::InitFrameRate(bool isMobilePlatform) {
    if (!isMobilePlatform) return;
    // The smaller value wins: a 120 Hz display runs at 60, a 50 Hz display at 50.
    Engine::Application::SetTargetFrameRate(
        std::min(Engine::Application::screenRefreshRate(), kMaxFrameRate));
    Engine::Application::SetVSyncCount(0);
}

// The saved values are copied by hand first, because a change event only tells of later changes.
// The handlers are static functions, so no object has to stay alive for the subscriptions and
// nothing here removes them.
void GameMasterInit::InitSettings() {
    AudioManager::volumeMusic.SetValue(DataSettings::musicVolume().value());
    AudioManager::volumeSound.SetValue(DataSettings::soundVolume().value());
    DataSettings::musicVolume().eventValueChanged.Subscribe(&SettingsMusicVolume_EventValueChanged);
    DataSettings::soundVolume().eventValueChanged.Subscribe(&SettingsSoundVolume_EventValueChanged);
    Platform::Haptics::SetEnabled(DataSettings::vibration().value());
    DataSettings::vibration().eventValueChanged.Subscribe(&SettingsVibrationValue_EventValueChanged);
}

void GameMasterInit::SettingsMusicVolume_EventValueChanged(const float& volume) {
    AudioManager::volumeMusic.SetValue(volume);
}

void GameMasterInit::SettingsSoundVolume_EventValueChanged(const float& volume) {
    AudioManager::volumeSound.SetValue(volume);
}

void GameMasterInit::SettingsVibrationValue_EventValueChanged(const bool& vibration) {
    Platform::Haptics::SetEnabled(vibration);
}

}  // namespace Game
