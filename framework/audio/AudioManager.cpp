/*
 * Plays sounds on pooled players. Awake registers the player template and builds the pool on it,
 * Play takes a player and starts it, and ReturnPool gives it back. The static calls reach the pool
 * through the singleton and give up when either is missing.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "framework/audio/AudioConfig.h"

namespace Quorix::Framework {

void AudioManager::Awake() {
    ComponentSingleton::Awake();
    if (!isInstance()) return;
    Engine::Templates::Register(kPlayerTemplate, [](Engine::GameObject& root) {
        root.AddComponent<Engine::AudioSource>();
        root.AddComponent<AudioScript>();
    });
    _pool = std::make_unique<ComponentPool<AudioScript>>(kPlayerTemplate, kPoolCapacity);
}

AudioScript* AudioManager::Play(const AudioConfig& config, Engine::Vector3 pos, bool loop) {
    // Checked before the pool is touched, so a config without a clip takes no player.
    if (!config.clip()) return nullptr;
    AudioManager* manager = instance();
    if (!manager || !manager->_pool) return nullptr;
    AudioScript* player = manager->_pool->Get().get();
    if (!player) {
        Engine::Log::Error("AudioManager: a pooled sound player was destroyed");
        return nullptr;
    }
    player->SetEnabled(true);
    player->Play(config, loop);
    player->transform()->SetPosition(pos);
    return player;
}

void AudioManager::ReturnPool(AudioScript& player) {
    // With the manager or pool already gone, the player is left as it is.
    if (AudioManager* manager = instance(); manager && manager->_pool) manager->_pool->Release(&player);
}

}  // namespace Quorix::Framework
