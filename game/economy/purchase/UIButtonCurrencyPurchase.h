#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "framework/events/EventList.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/types/CurrencyType.h"

namespace Game {

// Spends coins or gems when pressed. The label shows the price, or "FREE" when there is none; a
// press the balance cannot cover shows a toast, spends nothing and reports false. The seller may set
// a delivery check: a press while it says no spends nothing and reports false, so no price is paid
// for a unit that could not be placed.
class UIButtonCurrencyPurchase : public Quorix::Framework::UIButtonBase {
public:
    static constexpr const char* s_textFree = "FREE";
    static constexpr const char* s_textNotEnough = "Not enough coin!";

    Engine::Text* txtAmount() const { return _txtAmount.get(); }
    // Authored in the template, before the component wakes.
    void SetTxtAmount(Engine::Text* text) { _txtAmount = text; }

    CurrencyType type() const { return _type; }
    float amount() const { return _amount; }
    // The balance of the currency covers the price.
    bool isPurchaseable() const;

    // Asked before each spend; without one every covered press is paid.
    void SetDeliveryCheck(std::function<bool()> canDeliver) { _canDeliver = std::move(canDeliver); }

    // Sets the price and shows it.
    void Construct(CurrencyType type, float amount);
    void UpdateText();

    // Raised on every press: true when paid, false when refused.
    Quorix::Framework::EventList<bool> eventPurchase;

protected:
    void Start() override;
    void Button_OnClick() override;

private:
    Engine::Ref<Engine::Text> _txtAmount;
    CurrencyType _type = CurrencyType::Coin;
    float _amount = 0.f;
    std::function<bool()> _canDeliver;
};

}  // namespace Game
