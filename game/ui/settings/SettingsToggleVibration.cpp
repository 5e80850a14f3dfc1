/*
 * Passes the switch straight through to the saved boolean, leaving the base's own `_isOn` unused.
 */
#include "game/ui/settings/SettingsToggleVibration.h"

#include "game/core/data/DataSettings.h"

namespace Game {

bool SettingsToggleVibration::isOn() const { return DataSettings::vibration().value(); }

void SettingsToggleVibration::SetIsOn(bool on) { DataSettings::vibration().SetValue(on); }

}  // namespace Game
