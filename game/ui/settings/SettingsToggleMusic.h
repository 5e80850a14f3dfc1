#pragma once

#include "game/ui/settings/SettingsToggle.h"

namespace Game {

// The music switch: on while the saved music volume is above 0; switching it on sets exactly full
// volume, whatever it was before.
class SettingsToggleMusic final : public SettingsToggle {
public:
    bool isOn() const override;
    void SetIsOn(bool on) override;
};

}  // namespace Game
