#pragma once

#include "game/ui/settings/SettingsToggle.h"

namespace Game {

// The sound switch: on while the saved sound volume is above 0; switching it on sets exactly full
// volume, whatever it was before.
class SettingsToggleSound final : public SettingsToggle {
public:
    bool isOn() const override;
    void SetIsOn(bool on) override;
};

}  // namespace Game
