#pragma once

#include "framework/popup/widget/UIButtonOpenPopup.h"
#include "game/core/types/CurrencyType.h"

namespace Game {

// The "+" beside a counter: opens the refill popup with the offer of its currency.
class UIButtonOpenPopupRefill : public Quorix::Framework::UIButtonOpenPopup {
public:
    CurrencyType type() const { return _type; }
    // Authored in the template.
    void SetType(CurrencyType type) { _type = type; }

protected:
    void HandleSpawnPopup(Quorix::Framework::UIPopupBehaviour& popup) override;

private:
    CurrencyType _type = CurrencyType::Coin;
};

}  // namespace Game
