#pragma once

#include "engine/app/ListenerList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/core/CachedComponent.h"
#include "game/economy/result/BattleResultSpin.h"
#include "game/economy/result/UITitle.h"

namespace Game {

struct EventCurrencyCoinSpreadEnd;

// The popup at the end of a battle: the win or loss title and the reward wheel. A claim adds the
// coins to the saved balance and flies them in from the pressed button; once they have arrived the
// popup reports completion, and the battle flow reloads the scene, which takes the popup with it.
// The popup is never closed through its own close operation.
class BattleResultPopup : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the popup wakes.
    void SetTitle(UITitle* title) { _title = title; }
    void SetSpin(BattleResultSpin* spin) { _spin = spin; }

    UITitle* title() const { return _title.get(); }
    BattleResultSpin* spin() const { return _spin.get(); }
    bool isWin() const { return _isWin; }

    // Raised once, when the paid coins have flown in.
    Engine::ListenerList<> eventComplete;

    // Plays the win or loss title and hands the reward to the wheel.
    void Construct(bool isWin, float coin);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Spin_EventReward(float amount, Engine::Vector3 position);
    void StaticBus_CurrencyCoinSpreadEnd(const EventCurrencyCoinSpreadEnd& e);

    Engine::Ref<UITitle> _title;
    Engine::Ref<BattleResultSpin> _spin;
    bool _isWin = false;
    bool _isComplete = false;
    int _rewardListener = 0;
};

}  // namespace Game
