#pragma once

#include <SDL.h>

#include <string>

namespace Platform {

// The first connected device that can rumble: a game controller, else a haptic device. Holds SDL's
// haptic and controller subsystems while open.
class RumbleDevice {
public:
    RumbleDevice() = default;
    ~RumbleDevice() { Close(); }
    RumbleDevice(const RumbleDevice&) = delete;
    RumbleDevice& operator=(const RumbleDevice&) = delete;

    // False, with everything released again, when no device can rumble; whyNot() then says why.
    bool Open();
    void Close();

    bool isOpen() const { return _controller || _haptic; }
    const std::string& name() const { return _name; }
    const std::string& whyNot() const { return _whyNot; }

    // `strength` from 0 to 1.
    void Rumble(float strength, int milliseconds);

private:
    bool OpenController();
    bool OpenHaptic();

    SDL_GameController* _controller = nullptr;
    SDL_Haptic* _haptic = nullptr;
    bool _subsystems = false;
    std::string _name;
    std::string _whyNot;
};

}  // namespace Platform
