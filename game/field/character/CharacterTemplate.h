#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/field/character/CharacterConfig.h"

namespace Game {

// A unit template as the registry lists it: the name its builder is registered under, which is also
// its game-pool item, and the config every copy of it shares.
class CharacterTemplate {
public:
    CharacterTemplate(std::string item, std::shared_ptr<CharacterConfig> config)
        : _item(std::move(item)), _config(std::move(config)) {}

    const std::string& item() const { return _item; }
    CharacterConfig& config() const { return *_config; }
    const std::shared_ptr<CharacterConfig>& sharedConfig() const { return _config; }

private:
    std::string _item;
    std::shared_ptr<CharacterConfig> _config;
};

}  // namespace Game
