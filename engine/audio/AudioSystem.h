#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class AudioBackend;
class AudioListener;
class AudioSource;

// Owner of the audio backend and of the lists of enabled sources and listeners. The backend is chosen
// on first use: silent when headless or when no device opens (one warning), else the SDL mixer. Each
// frame, after the late-frame callbacks, every playing source advances on real time and sends its
// volume to the mixer. Engine shutdown closes the device and forgets every voice.
class AudioSystem {
public:
    static AudioSystem& instance();

    AudioBackend& backend();
    bool hasBackend() const { return _backend != nullptr; }

    // Distance in the play plane (x, y) from `position` to the nearest enabled listener. Depth is
    // ignored: the camera sits in front of the plane, and counting that gap would push every
    // positional sound away by the same amount.
    std::optional<float> DistanceToListener(Vector3 position) const;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Register(AudioListener* listener);
    void Unregister(AudioListener* listener);

    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

private:
    AudioSystem();
    ~AudioSystem();
    void Tick();
    void Reset();

    std::unique_ptr<AudioBackend> _backend;
    std::vector<AudioSource*> _sources;
    std::vector<AudioListener*> _listeners;
    bool _warnedNoDevice = false;
};

}  // namespace Engine
