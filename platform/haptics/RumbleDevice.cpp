/*
 * Opens one SDL rumble device, trying controllers before haptic devices, and plays rumbles on it.
 * A successful Open sets just one of the two handles, and Rumble goes by which one it is. Close
 * releases the device and the subsystems, and also clears up after an Open that found nothing.
 */
#include "platform/haptics/RumbleDevice.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_HAPTIC | SDL_INIT_GAMECONTROLLER;

std::string NameOr(const char* name, const char* fallback) { return name && *name ? name : fallback; }

}  // namespace

bool RumbleDevice::Open() {
    Close();
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        _whyNot = NameOr(SDL_GetError(), "SDL could not start haptics");
        return false;
    }
    // SDL counts subsystem starts, so this is set only after a successful one and Close quits once
    // for it.
    _subsystems = true;
    if (OpenController() || OpenHaptic()) return true;
    Close();
    _whyNot = "none connected";
    return false;
}

bool RumbleDevice::OpenController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (!c) continue;
        if (SDL_GameControllerHasRumble(c)) {
            _controller = c;
            _name = NameOr(SDL_GameControllerName(c), "game controller");
            return true;
        }
        SDL_GameControllerClose(c);
    }
    return false;
}

bool RumbleDevice::OpenHaptic() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        // SDL needs rumble initialised on a haptic device before it can play one.
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            _haptic = h;
            _name = NameOr(SDL_HapticName(i), "haptic device");
            return true;
        }
        SDL_HapticClose(h);
    }
    return false;
}

void RumbleDevice::Close() {
    // Devices are closed before the subsystems they belong to. The handles are then cleared, so a
    // second Close does nothing.
    if (_controller) SDL_GameControllerClose(_controller);
    if (_haptic) SDL_HapticClose(_haptic);
    _controller = nullptr;
    _haptic = nullptr;
    _name.clear();
    if (_subsystems) SDL_QuitSubSystem(kSubsystems);
    _subsystems = false;
}

void RumbleDevice::Rumble(float strength, int milliseconds) {
    strength = std::clamp(strength, 0.f, 1.f);
    // A negative length becomes 0; cast directly, -1 would turn into 4294967295 ms.
    const auto ms = Uint32(std::max(milliseconds, 0));
    if (_controller) {
        // Strength 0.5 gives 32767 for both motors.
        const auto level = Uint16(strength * 0xFFFF);
        SDL_GameControllerRumble(_controller, level, level, ms);
    } else if (_haptic) {
        SDL_HapticRumblePlay(_haptic, strength, ms);
    }
}

}  // namespace Platform
