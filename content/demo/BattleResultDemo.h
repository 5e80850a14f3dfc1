#pragma once

#include "framework/core/CachedComponent.h"

namespace Content {

// Shows the battle's end without a battle: the result sound and EventBattleResult at once, then,
// after the battle flow's result delay, the result popup with a fixed reward; the popup's
// completion reloads the scene, as after a battle. Registered as the scenes "BattleResultDemo" (a
// win paying 120 coins) and "BattleResultDemoLose" (a loss, same reward), template
// "BattleResultDemoScene"; QA scripts use them.
class BattleResultDemo : public Quorix::Framework::CachedComponent {
public:
    static constexpr float s_coin = 120.f;
    static constexpr float s_resultDelay = 0.5f;

    explicit BattleResultDemo(bool isWin) : _isWin(isWin) {}

    static void Register();

protected:
    void Start() override;

private:
    void OpenPopup();

    bool _isWin;
};

}  // namespace Content
