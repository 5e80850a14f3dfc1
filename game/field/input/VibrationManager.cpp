/*
 * Sends the pick-up and put-down pulses straight through, but spaces out hit pulses by the game
 * time since the last one sent.
 */
#include "game/field/input/VibrationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/registry/FactoryConfig.h"
#include "platform/haptics/Haptics.h"

namespace Game {

void VibrationManager::PlayPickUpCharacter() {
    Platform::Haptics::Medium();
}

void VibrationManager::PlayPutDownCharacter() {
    Platform::Haptics::Medium();
}

void VibrationManager::PlayHit() {
    static const bool s_hooked = [] {
        Engine::Engine::AddShutdownHook([] { s_hitTime = 0.0; });
        return true;
    }();
    (void)s_hooked;
    const double now = Engine::Time::time();
    // A dropped hit leaves s_hitTime alone, so a stream of hits cannot keep postponing the next
    // pulse.
    if (now - s_hitTime < FactoryConfig::vibrationHitRate()) return;
    s_hitTime = now;
    Platform::Haptics::Medium();
}

}  // namespace Game
