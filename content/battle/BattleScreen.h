#pragma once

#include <memory>

namespace Engine {
class Transform;
}

namespace Game {
class IBattleProgress;
}

namespace Content {

// The battle screen's interface on a canvas: the main group with the level's place in its group of
// five ("BattleMilestone1") and one wave bar per wave count from 1 to s_maxWaves
// ("BattleMinestone", each bar a "BattleMilestoneWave" with a mark per wave and the boss marker),
// the booster group (filled by the boosters) and the label shown before the fighting starts. The
// indicators read the running battle through `progress`.
class BattleScreen {
public:
    static constexpr int s_levelMarks = 5;
    static constexpr int s_maxWaves = 5;

    BattleScreen() = delete;

    static void Build(Engine::Transform* canvas, const std::shared_ptr<Game::IBattleProgress>& progress);
};

}  // namespace Content
