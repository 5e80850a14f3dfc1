#pragma once

#include "engine/core/Component.h"

namespace Content {

// Lives with the home screen: while it does, the automation dump carries the unit prices as
// "prices" and the slots showing a merge hint as "hints".
class HomeDump : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _pricesSection = 0;
    int _hintsSection = 0;
};

}  // namespace Content
