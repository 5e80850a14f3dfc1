#include "game/economy/refill/CurrencyRefillPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/format/UtilsNumber.h"
#include "game/economy/spread/CurrencyPayout.h"
#include "game/field/character/CharacterPriceManager.h"

namespace Game {

void CurrencyRefillPopup::Awake() {
    _popup = GetComponent<Quorix::Framework::UIPopupBehaviour>();
    if (!_popup) Engine::Log::Error("CurrencyRefillPopup: '" + name() + "' has no popup");
    if (Engine::Button* close = _buttonClose.get()) {
        _closeListener = close->onClick().Add([this] { ButtonClose_OnClick(); });
        // Hidden until the popup is open and a moment more, so the offer is read before it is refused.
        Engine::Transform& t = *close->transform();
        t.SetLocalScale({0.f, 0.f, 0.f});
        const float delay = (_popup ? _popup->openDuration() : 0.f) + _delayClose;
        _tween = Engine::TransformTweens::Scale(t, 1.f, _btnCloseFade).SetDelay(delay).SetUpdate(true);
    }
    if (_buttonAdsRewardCoin && _eventRewardCoin)
        _coinListener = _eventRewardCoin->Add([this](bool r) { ButtonAdsRewardCoin_EventReward(r); });
    if (_buttonAdsRewardGem && _eventRewardGem)
        _gemListener = _eventRewardGem->Add([this](bool r) { ButtonAdsRewardGem_EventReward(r); });
    _rewardCoin = CharacterPriceManager::GetPrice(CharacterType::Ranged) * _rewardCoinMultiplier;
    Construct(_type);
}

void CurrencyRefillPopup::OnDestroy() {
    _tween.Kill();
    if (Engine::Button* close = _buttonClose.get()) close->onClick().Remove(_closeListener);
    // The ad buttons are children of the popup, gone first when it goes, and their events with them.
    if (_buttonAdsRewardCoin && _eventRewardCoin) _eventRewardCoin->Remove(_coinListener);
    if (_buttonAdsRewardGem && _eventRewardGem) _eventRewardGem->Remove(_gemListener);
}

void CurrencyRefillPopup::Construct(CurrencyType type) {
    _type = type;
    if (Engine::GameObject* go = _goCoin.get()) go->SetActive(type == CurrencyType::Coin);
    if (Engine::GameObject* go = _goGem.get()) go->SetActive(type == CurrencyType::Gem);
    if (Engine::Text* text = _textCoinValue.get())
        text->SetText(std::string("x").append(UtilsNumber::Format(_rewardCoin)));
    if (Engine::Text* text = _textGemValue.get())
        text->SetText(std::string("x").append(UtilsNumber::Format(_rewardGem)));
}

void CurrencyRefillPopup::ButtonAdsRewardCoin_EventReward(bool isRewarded) {
    if (isRewarded) Reward(CurrencyType::Coin, _rewardCoin, _targetCoin);
}

void CurrencyRefillPopup::ButtonAdsRewardGem_EventReward(bool isRewarded) {
    if (isRewarded) Reward(CurrencyType::Gem, _rewardGem, _targetGem);
}

void CurrencyRefillPopup::Reward(CurrencyType type, float amount,
                                 const Engine::Ref<Engine::Transform>& target) {
    if (_isRewarded) return;  // one refill per popup, even if a second ad reports in while it closes
    _isRewarded = true;
    CurrencyPayout::Add(type, amount);
    const Engine::Vector3 from = target ? target->position() : cachedTransform()->position();
    Quorix::Framework::UIPopupBehaviour* popup = _popup.get();
    if (!popup) {
        CurrencyPayout::Announce(type, amount, from);
        return;
    }
    // The counters sit above the popups: the icons fly once the popup no longer covers the screen.
    popup->onClosed().Add([type, amount, from] { CurrencyPayout::Announce(type, amount, from); });
    popup->ForceClose();
}

void CurrencyRefillPopup::ButtonClose_OnClick() {
    if (Quorix::Framework::UIPopupBehaviour* popup = _popup.get()) popup->Close();
}

}  // namespace Game
