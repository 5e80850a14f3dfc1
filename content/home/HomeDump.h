#pragma once

#include "engine/core/Component.h"

namespace Content {

// Lives with the home screen: while it does, the automation dump carries the unit prices as
// "prices", the slots showing a merge hint as "hints", the day's missions as "missions" (id, count,
// condition, claimed, claimable), the booster stock as "boosters" (per kind: count), the tutorial step
// or home hint showing as "tutorial" (null when none), the wanderers on screen as "wanderers" and the
// saved switches of the settings popup as "settings".
class HomeDump : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _pricesSection = 0;
    int _hintsSection = 0;
    int _tutorialSection = 0;
    int _settingsSection = 0;
    int _wanderersSection = 0;
    int _missionsSection = 0;
    int _boostersSection = 0;
};

}  // namespace Content
