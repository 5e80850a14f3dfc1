#pragma once

namespace Game {

// The haptic pulses of the board and the battle, each one medium impulse of the haptics plug-in
// (whose switch follows the saved vibration setting).
class VibrationManager {
public:
    VibrationManager() = delete;

    static void PlayPickUpCharacter();
    static void PlayPutDownCharacter();
    // At most one per FactoryConfig::vibrationHitRate seconds of game time, however many hits land.
    static void PlayHit();

private:
    // Game time of the last hit pulse; a torn-down world starts again from 0.
    static inline double s_hitTime = 0.0;
};

}  // namespace Game
