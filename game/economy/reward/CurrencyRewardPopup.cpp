/*
 * Pays one reward through CurrencyPayout by one of two routes: the plain amount once the popup has
 * closed, or twice the amount when the ad reports success. Both routes test and set the same paid
 * flag, so whichever comes first shuts out the other. The end event of the popup's own currency
 * then forces it closed. Construct must run before either route pays, since the amount is zero
 * until then.
 */
#include "game/economy/reward/CurrencyRewardPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadEnd.h"
#include "game/core/events/currency/EventCurrencyGemSpreadEnd.h"
#include "game/core/format/UtilsNumber.h"
#include "game/economy/spread/CurrencyPayout.h"

namespace Game {

using Quorix::Framework::StaticBus;

void CurrencyRewardPopup::Awake() {
    StaticBus<EventCurrencyCoinSpreadEnd>::Subscribe(this,
                                                     &CurrencyRewardPopup::StaticBus_CurrencyCoinSpreadEnd);
    StaticBus<EventCurrencyGemSpreadEnd>::Subscribe(this,
                                                    &CurrencyRewardPopup::StaticBus_CurrencyGemSpreadEnd);
}

void CurrencyRewardPopup::Start() {
    _popup = GetComponent<Quorix::Framework::UIPopupBehaviour>();
    // A first value, in case onClosed comes without an onClose before it.
    _spreadFrom = spreadStart();
    if (Quorix::Framework::UIPopupBehaviour* popup = _popup.get()) {
        // The button goes before the popup does: where it stood is taken as the closing begins.
        _closeListener = popup->onClose().Add([this] { _spreadFrom = spreadStart(); });
        _closedListener = popup->onClosed().Add([this] { Popup_OnClosed(); });
    } else
        Engine::Log::Error("CurrencyRewardPopup: '" + name() + "' has no popup");
    if (_btnDouble && _eventReward)
        _rewardListener = _eventReward->Add([this](bool rewarded) { BtnDouble_EventReward(rewarded); });
}

void CurrencyRewardPopup::OnDestroy() {
    StaticBus<EventCurrencyCoinSpreadEnd>::Unsubscribe(this,
                                                       &CurrencyRewardPopup::StaticBus_CurrencyCoinSpreadEnd);
    StaticBus<EventCurrencyGemSpreadEnd>::Unsubscribe(this,
                                                      &CurrencyRewardPopup::StaticBus_CurrencyGemSpreadEnd);
    // The event belongs to the button, so the button's handle is tested first; the raw event
    // pointer must not be followed once the button is gone.
    if (_btnDouble && _eventReward) _eventReward->Remove(_rewardListener);
    if (Quorix::Framework::UIPopupBehaviour* popup = _popup.get()) {
        popup->onClose().Remove(_closeListener);
        popup->onClosed().Remove(_closedListener);
    }
}

void CurrencyRewardPopup::Construct(float amount) {
    _amount = amount;
    if (Engine::Text* text = _txtAmount.get())
        text->SetText(std::string("+").append(UtilsNumber::Format(amount)));
}

void CurrencyRewardPopup::BtnDouble_EventReward(bool isRewarded) {
    // A refused ad changes nothing, so closing the popup still pays the single amount.
    if (!isRewarded || _isPaid) return;
    _isRewarded = true;
    // Marked as paid before Pay posts its event, so a close set off by that event finds nothing
    // left to pay.
    _isPaid = true;
    if (Quorix::Framework::UIButtonBase* button = _btnDouble.get())
        if (Engine::Button* b = button->button()) b->SetInteractable(false);
    CurrencyPayout::Pay(currency(), 2.f * _amount, spreadStart());
}

void CurrencyRewardPopup::Popup_OnClosed() {
    // After a doubled reward this returns at once: a reward of 50 pays 100 in all, not 150.
    if (_isPaid) return;
    _isPaid = true;
    CurrencyPayout::Pay(currency(), _amount, _spreadFrom);
}

Engine::Vector3 CurrencyRewardPopup::spreadStart() {
    const Quorix::Framework::UIButtonBase* button = _btnDouble.get();
    return button ? button->transform()->position() : cachedTransform()->position();
}

void CurrencyRewardPopup::StaticBus_CurrencyCoinSpreadEnd(const EventCurrencyCoinSpreadEnd&) {
    // Both end events are heard whatever the currency; this check lets only the popup's own one
    // close it.
    if (currency() == CurrencyType::Coin) ForceClose();
}

void CurrencyRewardPopup::StaticBus_CurrencyGemSpreadEnd(const EventCurrencyGemSpreadEnd&) {
    if (currency() == CurrencyType::Gem) ForceClose();
}

void CurrencyRewardPopup::ForceClose() {
    if (Quorix::Framework::UIPopupBehaviour* popup = _popup.get()) popup->ForceClose();
}

}  // namespace Game
