/*
 * Shows a newly reached unit with its attack and health, and pays a coin bonus when a rewarded ad
 * is completed. Construct fixes the bonus, and the reward callback later pays that same amount.
 * Payment locks the popup and posts a coin spread start event; the matching end event, subscribed
 * to in Awake, closes the popup. The close button takes the same ForceClose path without paying.
 */
#include "game/meta/popup/NewCharacterPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/core/CanvasGroup.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/core/format/UtilsNumber.h"
#include "game/field/character/CharacterConfig.h"
#include "game/field/character/CharacterGUI.h"
#include "game/field/character/CharacterPriceManager.h"
#include "game/field/character/CharacterTemplate.h"
#include "game/field/character/FactoryCharacter.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

using Quorix::Framework::StaticBus;

void NewCharacterPopup::Awake() {
    StaticBus<EventCurrencyCoinSpreadEnd>::Subscribe(this, &NewCharacterPopup::StaticBus_CurrencyCoinSpreadEnd);
}

void NewCharacterPopup::Start() {
    _popup = GetComponent<Quorix::Framework::UIPopupBehaviour>();
    if (!_popup) Engine::Log::Error("NewCharacterPopup: '" + name() + "' has no popup");
    if (_btnGetCoin && _eventReward)
        _rewardListener = _eventReward->Add([this](bool rewarded) { BtnGetCoin_EventReward(rewarded); });
    if (Engine::Button* close = _btnClose.get()) _closeListener = close->onClick().Add([this] { ForceClose(); });
    Quorix::Framework::AudioManager::Play(Quorix::Framework::FactoryAudio::newCharacter(), false);
}

void NewCharacterPopup::OnDestroy() {
    StaticBus<EventCurrencyCoinSpreadEnd>::Unsubscribe(this, &NewCharacterPopup::StaticBus_CurrencyCoinSpreadEnd);
    // The reward list belongs to the button and is held here as a raw pointer. It may be touched
    // only while the button reference still resolves, so the button is tested first.
    if (_btnGetCoin && _eventReward) _eventReward->Remove(_rewardListener);
    if (Engine::Button* close = _btnClose.get()) close->onClick().Remove(_closeListener);
}

void NewCharacterPopup::Construct(const CharacterTemplate& unit) {
    // Only the ranged price is multiplied.
    _rewardAmount = CharacterPriceManager::GetPrice(CharacterType::Melee) +
                    CharacterPriceManager::GetPrice(CharacterType::Ranged) * FactoryCharacter::newCharacterCoinMultiple();
    const CharacterConfig& config = unit.config();
    // Each call adds a picture under the root and removes none, so call Construct once per popup.
    // A unit without a picture still gets its numbers and its bonus.
    if (Engine::Transform* root = _characterRoot.get(); root && !config.gui().empty()) {
        if (Engine::GameObject* picture = UITemplate::Instantiate(config.gui(), root)) {
            picture->transform()->SetLocalScale({s_characterScale, s_characterScale, s_characterScale});
            if (auto* gui = picture->GetComponentInChildren<CharacterGUI>()) gui->PlayDance();
        }
    }
    if (Engine::Text* text = _txtAttack.get()) text->SetText(UtilsNumber::Format(config.attackDamageFinal()));
    if (Engine::Text* text = _txtHP.get()) text->SetText(UtilsNumber::Format(config.health()));
    if (Engine::Text* text = _txtGetCoin.get()) text->SetText("+" + UtilsNumber::Format(_rewardAmount));
}

void NewCharacterPopup::BtnGetCoin_EventReward(bool isRewarded) {
    if (!isRewarded) return;
    // Input is switched off before paying, so that the player cannot close the popup or press the
    // ad button again while the coins fly.
    if (Quorix::Framework::UIPopupBehaviour* popup = _popup.get())
        if (Engine::CanvasGroup* group = popup->canvasGroup()) group->SetInteractable(false);
    Quorix::Framework::QValue<float>& coin = DataCurrency::coin();
    // The whole bonus is in the balance before the spread is announced. The spread starts at the
    // button, or at the popup itself when the button is gone.
    coin.SetValue(coin.value() + _rewardAmount);
    const Quorix::Framework::UIButtonBase* button = _btnGetCoin.get();
    const Engine::Vector3 from = button ? button->transform()->position() : cachedTransform()->position();
    StaticBus<EventCurrencyCoinSpreadStart>::Post(EventCurrencyCoinSpreadStart(_rewardAmount, from));
}

void NewCharacterPopup::StaticBus_CurrencyCoinSpreadEnd(const EventCurrencyCoinSpreadEnd&) { ForceClose(); }

void NewCharacterPopup::ForceClose() {
    if (Quorix::Framework::UIPopupBehaviour* popup = _popup.get()) popup->ForceClose();
}

}  // namespace Game
