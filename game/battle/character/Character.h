#pragma once

#include <memory>
#include <utility>

#include "framework/core/CachedComponent.h"
#include "game/field/character/CharacterConfig.h"

namespace Game {

class CharacterRenderer;

// A unit, on the board and in battle, for either side. Copies come from the game pool and go back
// to it when deactivated (their GamePoolItem sees to that), keeping the config they were built with.
class Character : public Quorix::Framework::CachedComponent {
public:
    explicit Character(std::shared_ptr<CharacterConfig> config) : _config(std::move(config)) {}

    CharacterConfig& config() const { return *_config; }
    bool isPlayer() const { return _isPlayer; }
    void SetIsPlayer(bool isPlayer) { _isPlayer = isPlayer; }

    // The drawing companion, found on first use.
    CharacterRenderer* render();

private:
    std::shared_ptr<CharacterConfig> _config;
    bool _isPlayer = true;
    Engine::Ref<CharacterRenderer> _renderer;
};

}  // namespace Game
