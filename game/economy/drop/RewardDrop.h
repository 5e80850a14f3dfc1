#pragma once

#include "engine/app/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ease/Ease.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"
#include "framework/popup/widget/UIButtonBase.h"

namespace Game {

class RewardDropMovement;
struct EventBattleInit;
struct EventCurrencyCoinSpreadEnd;

// The bubble drifting over the home screen from the third level on: a rewarded ad pays the coins
// of one melee and one ranged unit times the home-gift multiple, which fly in from the bubble; then
// the bubble fades away. It also goes when the battle starts.
class RewardDrop : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the component wakes.
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }
    void SetTxtRewardValue(Engine::Text* text) { _txtRewardValue = text; }
    // The rewarded-ad button lives in the service layer, which the game cannot include: the template
    // hands over the button (for its presses and position) and its reward event.
    void SetBtnAdsReward(Quorix::Framework::UIButtonBase* button, Engine::ListenerList<bool>* eventReward) {
        _btnAdsReward = button;
        _eventReward = eventReward;
    }
    void SetFadeOut(float duration, Engine::Ease ease) {
        _fadeOutDuration = duration;
        _fadeOutEase = ease;
    }

    Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }
    Engine::Text* txtRewardValue() const { return _txtRewardValue.get(); }
    Quorix::Framework::UIButtonBase* btnAdsReward() const { return _btnAdsReward.get(); }
    float rewardValue() const { return _rewardValue; }
    bool isRewarded() const { return _isRewarded; }
    RewardDropMovement* movement() const { return _movement.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void FadeOut();
    void BtnAdsReward_OnClick();
    void BtnAdsReward_EventReward(bool isRewarded);
    void StaticBus_CurrencyCoinSpreadEnd(const EventCurrencyCoinSpreadEnd& e);
    void StaticBus_BattleInit(const EventBattleInit& e);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Text> _txtRewardValue;
    Engine::Ref<Quorix::Framework::UIButtonBase> _btnAdsReward;
    Engine::ListenerList<bool>* _eventReward = nullptr;  // the button's; read only while it lives
    float _fadeOutDuration = 0.3f;
    Engine::Ease _fadeOutEase = Engine::Ease::Linear;
    float _rewardValue = 0.f;
    bool _isRewarded = false;
    Engine::Tween _tween;
    Engine::Ref<RewardDropMovement> _movement;
    int _clickListener = 0;
    int _rewardListener = 0;
};

}  // namespace Game
