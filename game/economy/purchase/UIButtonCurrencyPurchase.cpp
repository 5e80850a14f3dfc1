/*
 * Settles each press in a fixed order: balance, delivery check, deduction, then the result event.
 * Nothing is spent until both checks pass.
 */
#include "game/economy/purchase/UIButtonCurrencyPurchase.h"

#include "engine/ui/graphics/Text.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/format/UtilsNumber.h"
#include "game/ui/notification/UINotificationLink.h"

namespace Game {

bool UIButtonCurrencyPurchase::isPurchaseable() const {
    const Quorix::Framework::QValue<float>* balance = DataCurrency::Get(_type);
    // A currency without a balance counts as not covered.
    return balance && balance->value() >= _amount;
}

void UIButtonCurrencyPurchase::Construct(CurrencyType type, float amount) {
    _type = type;
    _amount = amount;
    UpdateText();
}

void UIButtonCurrencyPurchase::UpdateText() {
    if (Engine::Text* text = _txtAmount.get())
        text->SetText(_amount > 0.f ? UtilsNumber::Format(_amount) : s_textFree);
}

void UIButtonCurrencyPurchase::Start() {
    UpdateText();
}

void UIButtonCurrencyPurchase::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    if (!isPurchaseable()) {
        // The same words for gems.
        UINotificationLink::Push(s_textNotEnough);
        eventPurchase.Invoke(false);
        return;
    }
    // Asked only once the balance covers the price, so the callback is not run for an unaffordable
    // press.
    if (_canDeliver && !_canDeliver()) {
        eventPurchase.Invoke(false);
        return;
    }
    // The dereference relies on isPurchaseable having found this balance above.
    Quorix::Framework::QValue<float>& balance = *DataCurrency::Get(_type);
    // Deducted before the event, so its listeners already see the reduced balance.
    balance.SetValue(balance.value() - _amount);
    eventPurchase.Invoke(true);
}

}  // namespace Game
