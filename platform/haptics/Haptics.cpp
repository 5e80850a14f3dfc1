/*
 * Plays impulses through one process-wide state whose rumble device is looked for by the first
 * enabled impulse. Medium counts first, then probes if needed, then rumbles if a device is open,
 * so the count grows even without one.
 */
#include "platform/haptics/Haptics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/haptics/RumbleDevice.h"

namespace Platform {
namespace {

struct HapticsState {
    bool enabled = true;
    int impulses = 0;
    bool probed = false;
    bool hooked = false;
    RumbleDevice device;
};

HapticsState& State() {
    static HapticsState s;
    return s;
}

void Probe(HapticsState& s) {
    // Set whatever Open returns, so a failed search is not repeated on each impulse; Reset clears
    // it.
    s.probed = true;
    // Reset leaves this flag set, so a later probe does not add a second hook.
    if (!s.hooked) {
        s.hooked = true;
        Engine::Engine::AddShutdownHook([] { Haptics::Reset(); });
    }
    // Most desktops have no rumble device; say so once and carry on counting.
    if (s.device.Open())
        Engine::Log::Info("Haptics: rumbling on '" + s.device.name() + "'");
    else
        Engine::Log::Info("Haptics: no rumble device (" + s.device.whyNot() + "); impulses are only counted");
}

}  // namespace

void Haptics::Medium() {
    auto& s = State();
    if (!s.enabled) return;
    ++s.impulses;
    if (!s.probed) Probe(s);
    if (s.device.isOpen()) s.device.Rumble(kMediumStrength, kMediumMilliseconds);
}

void Haptics::SetEnabled(bool enabled) { State().enabled = enabled; }

bool Haptics::enabled() { return State().enabled; }

int Haptics::impulseCount() { return State().impulses; }

void Haptics::Reset() {
    auto& s = State();
    s.device.Close();
    s.probed = false;
    s.impulses = 0;
    s.enabled = true;
}

}  // namespace Platform
