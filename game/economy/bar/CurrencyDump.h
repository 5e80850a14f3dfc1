#pragma once

#include "engine/core/Component.h"

namespace Game {

// Lives with the counters: while it does, the automation dump carries the saved balances as
// "coins" and "gems", and what the counters show as "counters" ({"coin": text, "gem": text}).
class CurrencyDump : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _coinSection = 0;
    int _gemSection = 0;
    int _countersSection = 0;
};

}  // namespace Game
