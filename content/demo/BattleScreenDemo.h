#pragma once

#include <memory>
#include <utility>

#include "engine/tween/Sequence.h"
#include "framework/core/CachedComponent.h"

namespace Game {
class BattleProgressValues;
}

namespace Content {

// Plays the battle screen through a battle without units: the level label before the start, then
// the fighting with its music and the wave bar of a three-wave boss level, a wave every
// s_waveSeconds, and a won result. Registered as the scene "BattleScreenDemo" (template
// "BattleScreenDemoScene"); QA scripts use it.
class BattleScreenDemo : public Quorix::Framework::CachedComponent {
public:
    static constexpr float s_startDelay = 1.f;
    static constexpr float s_waveSeconds = 2.f;
    static constexpr int s_waveCount = 3;

    explicit BattleScreenDemo(std::shared_ptr<Game::BattleProgressValues> progress) : _progress(std::move(progress)) {}

    static void Register();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Game::BattleProgressValues> _progress;
    Engine::Sequence _sequence;
};

}  // namespace Content
