#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/events/battle/EventBattleResult.h"

namespace Game {

// The free attack-speed button: no stock, no ad. A pointing hand invites a press whenever no boost
// from it is running; a press boosts every player unit and hides the hand until that boost is over.
class BoosterAttack final : public Quorix::Framework::UIButtonBase {
public:
    // `target`: where the hand points; `hand`: the pointing-hand object (it is moved under `target`).
    BoosterAttack(Engine::Transform* target, Engine::GameObject* hand);

    bool isHandShown() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Button_OnClick() override;

private:
    void ShowHand(bool shown);
    void StaticBus_BattleResult(const EventBattleResult&) { ShowHand(false); }

    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::GameObject> _hand;
    // Game time of the last press.
    double _time = 0.0;
    bool _pressed = false;
};

}  // namespace Game
