#include "game/core/boot/GameMasterInit.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "game/core/data/DataSettings.h"
#include "platform/haptics/Haptics.h"

namespace Game {

namespace {
constexpr int kMaxFrameRate = 60;
}  // namespace

void GameMasterInit::RuntimeInit() {
    InitFrameRate(Engine::Application::isMobilePlatform());
    InitSettings();
}

void GameMasterInit::InitFrameRate(bool isMobilePlatform) {
    if (!isMobilePlatform) return;
    Engine::Application::SetTargetFrameRate(
        std::min(Engine::Application::screenRefreshRate(), kMaxFrameRate));
    Engine::Application::SetVSyncCount(0);
}

void GameMasterInit::InitSettings() {
    Platform::Haptics::SetEnabled(DataSettings::vibration().value());
    DataSettings::vibration().eventValueChanged.Subscribe(&SettingsVibrationValue_EventValueChanged);
}

void GameMasterInit::SettingsVibrationValue_EventValueChanged(const bool& vibration) {
    Platform::Haptics::SetEnabled(vibration);
}

}  // namespace Game
