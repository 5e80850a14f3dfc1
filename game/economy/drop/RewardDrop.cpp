/*
 * Handles the bubble's payout and its removal as two separate steps. The ad result credits the
 * coins and posts the spread-start event; the spread-end event later triggers the fade.
 * `_isRewarded` joins the two, because the spread-end handler ignores the event's contents and
 * would otherwise fade a bubble that has paid nothing. Start also looks up the movement component,
 * which a press pauses and a refused ad resumes. The subscriptions and listeners taken in Awake
 * and Start are given back in OnDestroy.
 */
#include "game/economy/drop/RewardDrop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "framework/timing/WaitHelper.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/core/format/UtilsNumber.h"
#include "game/core/registry/FactoryConfig.h"
#include "game/core/types/CharacterType.h"
#include "game/economy/drop/RewardDropMovement.h"
#include "game/field/character/CharacterPriceManager.h"

namespace Game {

using Quorix::Framework::StaticBus;

void RewardDrop::Awake() {
    StaticBus<EventCurrencyCoinSpreadEnd>::Subscribe(this, &RewardDrop::StaticBus_CurrencyCoinSpreadEnd);
    StaticBus<EventBattleInit>::Subscribe(this, &RewardDrop::StaticBus_BattleInit);
}

void RewardDrop::Start() {
    _movement = GetComponent<RewardDropMovement>();
    // Without the button or its event the bubble can still be shown below, but no ad result
    // reaches it and it pays nothing.
    if (Quorix::Framework::UIButtonBase* ads = _btnAdsReward.get(); ads && _eventReward) {
        if (Engine::Button* button = ads->button())
            _clickListener = button->onClick().Add([this] { BtnAdsReward_OnClick(); });
        _rewardListener =
            _eventReward->Add([this](bool isRewarded) { BtnAdsReward_EventReward(isRewarded); });
    } else {
        Engine::Log::Error("RewardDrop: '" + name() + "' has no rewarded-ad button");
    }
    // Shown from the third level on.
    if (DataBattle::index().value() > 1)
        Init();
    else
        Engine::GameObject::Destroy(gameObject());
}

void RewardDrop::OnDestroy() {
    // The fade's completion callback captures `this`, so the tween must stop before the component
    // goes.
    _tween.Kill();
    StaticBus<EventCurrencyCoinSpreadEnd>::Unsubscribe(this, &RewardDrop::StaticBus_CurrencyCoinSpreadEnd);
    StaticBus<EventBattleInit>::Unsubscribe(this, &RewardDrop::StaticBus_BattleInit);
    // The reward event belongs to the button, so it is touched only while the button reference
    // still resolves.
    if (Quorix::Framework::UIButtonBase* ads = _btnAdsReward.get()) {
        if (Engine::Button* button = ads->button()) button->onClick().Remove(_clickListener);
        if (_eventReward) _eventReward->Remove(_rewardListener);
    }
}

void RewardDrop::Init() {
    // Worked out once from Start, so the label and the later payout use the same amount even if
    // unit prices change meanwhile. Prices of 100 and 150 with a multiple of 2 give 500.
    _rewardValue = (CharacterPriceManager::GetPrice(CharacterType::Melee) +
                    CharacterPriceManager::GetPrice(CharacterType::Ranged)) *
                   FactoryConfig::coinHomeGiftMultiple();
    if (Engine::Text* text = _txtRewardValue.get()) text->SetText("+" + UtilsNumber::Format(_rewardValue));
}

void RewardDrop::FadeOut() {
    Engine::CanvasGroup* group = _canvasGroup.get();
    // Both bus handlers lead here, so a second call can arrive during a fade. The running tween is
    // dropped and a new one carries on from the current alpha.
    _tween.Kill();
    if (!group) {
        Engine::GameObject::Destroy(gameObject());
        return;
    }
    group->SetInteractable(false);
    // The getter and setter hold a raw group pointer, so the tween is linked to the group. The
    // object is destroyed only once the alpha has reached 0.
    _tween = Engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                                0.f, _fadeOutDuration)
                 .SetEase(_fadeOutEase)
                 .SetLink(*group)
                 .OnComplete([this] { Engine::GameObject::Destroy(gameObject()); });
}

void RewardDrop::BtnAdsReward_OnClick() {
    // Holds the bubble in place while the ad runs. Within this class only a refused ad resumes the
    // drift; after a payout it stays paused through the fade.
    if (RewardDropMovement* movement = _movement.get()) movement->SetEnabled(false);
}

void RewardDrop::BtnAdsReward_EventReward(bool isRewarded) {
    if (!isRewarded) {
        // After the press has paused the drift, whichever of the two is heard first.
        Quorix::Framework::WaitHelper::AfterEndOfFrame(
            [movement = _movement] {
                // The movement may be gone by the time the deferred call runs, so the captured
                // reference is checked again.
                if (RewardDropMovement* live = movement.get()) live->SetEnabled(true);
            },
            this);
        return;
    }
    // Set before the post below: a spread-end event raised during that post would otherwise find
    // the flag false and leave the bubble up.
    _isRewarded = true;
    Quorix::Framework::QValue<float>& coin = DataCurrency::coin();
    // The balance is credited before the coins fly, so the payout does not depend on the
    // spread-end event arriving.
    coin.SetValue(coin.value() + _rewardValue);
    const Quorix::Framework::UIButtonBase* ads = _btnAdsReward.get();
    // If the button is gone, the coins start from the bubble itself.
    const Engine::Vector3 from = ads ? ads->transform()->position() : cachedTransform()->position();
    StaticBus<EventCurrencyCoinSpreadStart>::Post(EventCurrencyCoinSpreadStart(_rewardValue, from));
}

void RewardDrop::StaticBus_CurrencyCoinSpreadEnd(const EventCurrencyCoinSpreadEnd&) {
    if (_isRewarded) FadeOut();
}

void RewardDrop::StaticBus_BattleInit(const EventBattleInit&) {
    // Unlike the spread-end handler, this removes the bubble whether or not it has paid.
    FadeOut();
}

}  // namespace Game
