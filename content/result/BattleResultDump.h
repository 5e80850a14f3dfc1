#pragma once

#include "engine/core/Component.h"

namespace Content {

// Lives with the result popup: while it does, the automation dump carries "wheel" with the segment
// under the needle ("index"), its multiplier ("multiplier") and what the ad claim would pay now
// ("reward").
class BattleResultDump : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _section = 0;
};

}  // namespace Content
