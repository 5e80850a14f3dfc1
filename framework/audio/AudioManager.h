#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "framework/audio/AudioScript.h"
#include "framework/data/QValue.h"
#include "framework/pool/ComponentPool.h"
#include "framework/singleton/ComponentSingleton.h"

namespace Quorix::Framework {

class AudioConfig;

// Plays every sound of the game on pooled players that live under it, across scene loads.
class AudioManager final : public ComponentSingleton<AudioManager> {
public:
    static constexpr int kPoolCapacity = 10;
    // The template of the pooled players, named after the player type.
    static constexpr const char* kPlayerTemplate = "AudioScript";

    // Both 1 at start; the game's boot binds them to the saved settings. Every playing sound follows
    // a change at once.
    static inline QValue<float> volumeMusic{1.f};
    static inline QValue<float> volumeSound{1.f};

    // Plays `config` at `pos` on a player from the pool; nullptr when the config has no clip (or the
    // application is quitting). Keep the player only for loops, and stop it yourself. `config` must
    // outlive the sound (configs live in settings assets).
    static AudioScript* Play(const AudioConfig& config, Engine::Vector3 pos, bool loop);
    static AudioScript* Play(const AudioConfig& config, bool loop) {
        return Play(config, Engine::Vector3{}, loop);
    }
    static void ReturnPool(AudioScript& player);

    // Players made so far, and those idle in the pool.
    int playerCount() const { return _pool ? _pool->countAll() : 0; }
    int idleCount() const { return _pool ? _pool->countInactive() : 0; }

protected:
    void Awake() override;

private:
    std::unique_ptr<ComponentPool<AudioScript>> _pool;
};

}  // namespace Quorix::Framework
