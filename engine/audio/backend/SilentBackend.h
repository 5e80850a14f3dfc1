#pragma once

#include <vector>

#include "engine/audio/backend/AudioBackend.h"

namespace Engine {

// Headless runs, tests and machines without a sound device: voices exist only as ids.
class SilentBackend final : public AudioBackend {
public:
    std::string_view name() const override { return "silent"; }
    int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float pitch, float volume) override;
    void SetVolume(int, float) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void Stop(int voice) override;
    int activeVoices() const override { return _active; }

private:
    std::vector<bool> _busy;
    int _active = 0;
};

}  // namespace Engine
