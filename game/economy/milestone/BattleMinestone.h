#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class IBattleProgress;
struct EventBattleStart;

// Chooses the wave bar for the level's wave count when the battle starts: the template holds one
// bar per wave count, and the bar for W waves is the one at W - 1. The other bars keep the
// visibility the template gives them.
class BattleMinestone : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the component wakes.
    void SetProgress(std::shared_ptr<IBattleProgress> progress) { _progress = std::move(progress); }
    void SetMilestones(std::vector<Engine::Ref<Engine::GameObject>> milestones) { _milestones = std::move(milestones); }

    const std::vector<Engine::Ref<Engine::GameObject>>& milestones() const { return _milestones; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StaticBus_BattleStart(const EventBattleStart& e);

    std::shared_ptr<IBattleProgress> _progress;
    std::vector<Engine::Ref<Engine::GameObject>> _milestones;
};

}  // namespace Game
