/*
 * Hands the button's currency to the refill offer of the popup just spawned; a popup without that
 * component is logged as an error and left as it is.
 */
#include "game/economy/refill/UIButtonOpenPopupRefill.h"

#include "engine/core/Log.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "game/economy/refill/CurrencyRefillPopup.h"

namespace Game {

void UIButtonOpenPopupRefill::HandleSpawnPopup(Quorix::Framework::UIPopupBehaviour& popup) {
    if (auto* refill = popup.GetComponent<CurrencyRefillPopup>())
        refill->Construct(_type);
    else
        Engine::Log::Error("UIButtonOpenPopupRefill: popup '" + this->popup() +
                           "' has no CurrencyRefillPopup");
}

}  // namespace Game
