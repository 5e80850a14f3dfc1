#pragma once

#include <memory>
#include <utility>

#include "framework/popup/widget/UITextBase.h"

namespace Game {

class IBattleProgress;

// The wave counter beside the wave bar: "Wave 2/3" while the battle runs, nothing before the first
// wave. Follows the battle's wave number as it changes.
class BattleWaveCounter : public Quorix::Framework::UITextBase {
public:
    // Authored in the template, before the component wakes.
    void SetProgress(std::shared_ptr<IBattleProgress> progress) { _progress = std::move(progress); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    std::shared_ptr<IBattleProgress> _progress;
    int _waveListener = 0;
};

}  // namespace Game
