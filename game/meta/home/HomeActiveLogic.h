#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

// Reveals home controls by level: each target shows only once the player has passed its level.
class HomeActiveLogic : public Engine::Component {
public:
    struct Config {
        Engine::Ref<Engine::GameObject> target;
        // One-based level number that must already be behind the player.
        int level = 0;
    };

    // Authored in the template, before the first frame.
    void SetConfig(std::vector<Config> config) { _config = std::move(config); }
    const std::vector<Config>& config() const { return _config; }

protected:
    void Start() override;

private:
    std::vector<Config> _config;
};

}  // namespace Game
