#pragma once

#include "engine/app/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/types/CurrencyType.h"

namespace Game {

struct EventCurrencyCoinSpreadEnd;
struct EventCurrencyGemSpreadEnd;

// Presents a coin reward: closing the popup pays it, or a rewarded ad doubles it, paid at once and
// flown in, after which the popup closes. The reward is paid exactly once either way.
class CurrencyRewardPopup : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the popup wakes. The rewarded-ad button lives in the service
    // layer, which the game cannot include: the template hands over the button and its reward event.
    void SetTxtAmount(Engine::Text* text) { _txtAmount = text; }
    void SetBtnDouble(Quorix::Framework::UIButtonBase* button, Engine::ListenerList<bool>* eventReward) {
        _btnDouble = button;
        _eventReward = eventReward;
    }

    float amount() const { return _amount; }
    bool isRewarded() const { return _isRewarded; }
    Engine::Text* txtAmount() const { return _txtAmount.get(); }

    // The reward to present: "+" and the amount.
    void Construct(float amount);
    void BtnDouble_EventReward(bool isRewarded);

protected:
    // The currency presented; the gem popup overrides it.
    virtual CurrencyType currency() const { return CurrencyType::Coin; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StaticBus_CurrencyCoinSpreadEnd(const EventCurrencyCoinSpreadEnd& e);
    void StaticBus_CurrencyGemSpreadEnd(const EventCurrencyGemSpreadEnd& e);
    void Popup_OnClosed();
    void ForceClose();
    Engine::Vector3 spreadStart();

    Engine::Ref<Engine::Text> _txtAmount;
    Engine::Ref<Quorix::Framework::UIButtonBase> _btnDouble;
    Engine::ListenerList<bool>* _eventReward = nullptr;  // the button's; read only while it lives
    float _amount = 0.f;
    bool _isRewarded = false;
    bool _isPaid = false;
    Engine::Vector3 _spreadFrom;
    Engine::Ref<Quorix::Framework::UIPopupBehaviour> _popup;
    int _rewardListener = 0;
    int _closeListener = 0;
    int _closedListener = 0;
};

}  // namespace Game
