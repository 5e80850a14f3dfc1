/*
 * Maps the switch onto the saved volume: 0.3 reads as on, and a press then writes 0.
 */
#include "game/ui/settings/SettingsToggleMusic.h"

#include "game/core/data/DataSettings.h"

namespace Game {

bool SettingsToggleMusic::isOn() const { return DataSettings::musicVolume().value() > 0.f; }

void SettingsToggleMusic::SetIsOn(bool on) { DataSettings::musicVolume().SetValue(on ? 1.f : 0.f); }

}  // namespace Game
