#pragma once

#include "engine/core/Component.h"

namespace Content {

// Lives with the home screen: while it does, the automation dump carries the unit prices as
// "prices", the slots showing a merge hint as "hints", the day's missions as "missions" (id, count,
// condition, claimed, claimable) and the booster stock as "boosters" (per kind: count).
class HomeDump : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _pricesSection = 0;
    int _hintsSection = 0;
    int _missionsSection = 0;
    int _boostersSection = 0;
};

}  // namespace Content
