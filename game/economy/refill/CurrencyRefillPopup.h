#pragma once

#include "engine/app/ListenerList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/types/CurrencyType.h"

namespace Game {

// Offers a player short of coins or gems a refill for a rewarded ad: coins worth two ranged units,
// or a fixed amount of gems. A paid ad closes the popup and the refill flies in once it is gone. The
// close button appears only after a short delay, so the offer is seen first.
class CurrencyRefillPopup : public Quorix::Framework::CachedComponent {
public:
    // The rewarded-ad buttons live in the service layer, which the game cannot include: the template
    // hands over each button and its reward event.
    struct AdsButton {
        Quorix::Framework::UIButtonBase* button = nullptr;
        Engine::ListenerList<bool>* eventReward = nullptr;
    };

    // Authored in the template, before the popup wakes.
    void SetButtonClose(Engine::Button* button) { _buttonClose = button; }
    void SetTextCoinValue(Engine::Text* text) { _textCoinValue = text; }
    void SetTextGemValue(Engine::Text* text) { _textGemValue = text; }
    void SetButtonAdsRewardCoin(AdsButton ads) {
        _buttonAdsRewardCoin = ads.button;
        _eventRewardCoin = ads.eventReward;
    }
    void SetButtonAdsRewardGem(AdsButton ads) {
        _buttonAdsRewardGem = ads.button;
        _eventRewardGem = ads.eventReward;
    }
    void SetTargetCoin(Engine::Transform* target) { _targetCoin = target; }
    void SetTargetGem(Engine::Transform* target) { _targetGem = target; }
    void SetGoCoin(Engine::GameObject* go) { _goCoin = go; }
    void SetGoGem(Engine::GameObject* go) { _goGem = go; }
    void SetRewardCoinMultiplier(float multiplier) { _rewardCoinMultiplier = multiplier; }
    void SetRewardGem(float gems) { _rewardGem = gems; }

    float rewardCoin() const { return _rewardCoin; }
    float rewardGem() const { return _rewardGem; }
    CurrencyType type() const { return _type; }
    Engine::Button* buttonClose() const { return _buttonClose.get(); }

    // Shows the offer of that currency with its amount.
    void Construct(CurrencyType type);

    void ButtonAdsRewardCoin_EventReward(bool isRewarded);
    void ButtonAdsRewardGem_EventReward(bool isRewarded);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Pays at once and flies the refill in from `target` once the popup is gone.
    void Reward(CurrencyType type, float amount, const Engine::Ref<Engine::Transform>& target);
    void ButtonClose_OnClick();

    Engine::Ref<Engine::Button> _buttonClose;
    Engine::Ref<Engine::Text> _textCoinValue;
    Engine::Ref<Engine::Text> _textGemValue;
    Engine::Ref<Quorix::Framework::UIButtonBase> _buttonAdsRewardCoin;
    Engine::Ref<Quorix::Framework::UIButtonBase> _buttonAdsRewardGem;
    // The buttons' own events: read only while their buttons live.
    Engine::ListenerList<bool>* _eventRewardCoin = nullptr;
    Engine::ListenerList<bool>* _eventRewardGem = nullptr;
    Engine::Ref<Engine::Transform> _targetCoin;
    Engine::Ref<Engine::Transform> _targetGem;
    Engine::Ref<Engine::GameObject> _goCoin;
    Engine::Ref<Engine::GameObject> _goGem;
    float _rewardCoinMultiplier = 2.f;
    float _rewardGem = 1000.f;
    float _delayClose = 0.3f;
    float _btnCloseFade = 0.2f;
    float _rewardCoin = 0.f;
    CurrencyType _type = CurrencyType::Coin;
    bool _isRewarded = false;
    Engine::Ref<Quorix::Framework::UIPopupBehaviour> _popup;
    Engine::Tween _tween;
    int _closeListener = 0;
    int _coinListener = 0;
    int _gemListener = 0;
};

}  // namespace Game
