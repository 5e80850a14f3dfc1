#pragma once

#include "game/ui/settings/SettingsToggle.h"

namespace Game {

// The vibration switch: the saved haptics setting itself.
class SettingsToggleVibration final : public SettingsToggle {
public:
    bool isOn() const override;
    void SetIsOn(bool on) override;
};

}  // namespace Game
