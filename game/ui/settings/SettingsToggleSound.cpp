/*
 * Maps the switch onto the saved volume: 0.3 reads as on, and a press then writes 0.
 */
#include "game/ui/settings/SettingsToggleSound.h"

#include "game/core/data/DataSettings.h"

namespace Game {

bool SettingsToggleSound::isOn() const { return DataSettings::soundVolume().value() > 0.f; }

void SettingsToggleSound::SetIsOn(bool on) { DataSettings::soundVolume().SetValue(on ? 1.f : 0.f); }

}  // namespace Game
