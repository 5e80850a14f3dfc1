#pragma once

namespace Platform {

// Stand-in for the phone's haptic feedback: rumbles a connected controller or haptic device when
// there is one and counts every impulse either way, so tests and headless runs can see them. The
// device is looked for on the first impulse, not at start-up. Main thread only.
class Haptics {
public:
    static constexpr float kMediumStrength = 0.5f;
    static constexpr int kMediumMilliseconds = 40;

    // One medium impact; nothing at all while haptics are off.
    static void Medium();

    // The player's on/off switch.
    static void SetEnabled(bool enabled);
    static bool enabled();

    // Impulses played (counted while enabled) since start-up or the last Reset.
    static int impulseCount();

    // Back to the start state: enabled, no impulses counted, the device released and looked for again
    // on the next impulse. Engine shutdown runs it too.
    static void Reset();
};

}  // namespace Platform
