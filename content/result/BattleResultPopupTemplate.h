#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace Content {

// The popup that ends a battle: the animated title, the reward wheel of eight multipliers (x5 the
// highlighted top prize), the plain claim "BtnClaim" and the rewarded-ad claim "BtnClaimAds".
// While it is open the automation dump carries "wheel". Also registers the win celebration
// effect, a game pool template.
class BattleResultPopupTemplate {
public:
    static constexpr const char* s_name = "BattleResultPopup";
    static constexpr const char* s_celebration = "Vfx.Confetti";

    BattleResultPopupTemplate() = delete;

    static void Register();
    // The battle scene's win celebration ("BattleResultVfx") over the battlefield around `position`
    // (world units). Its scene's game pool must hold s_celebration.
    static void AddCelebration(Engine::Transform* parent, Engine::Vector3 position);
};

}  // namespace Content
