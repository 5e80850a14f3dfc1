/*
 * Binds the shared counter to the saved coin balance.
 */
#include "game/economy/bar/CurrencyCoinBar.h"

#include "game/core/data/DataCurrency.h"

namespace Game {

Quorix::Framework::QValue<float>& CurrencyCoinBar::value() const {
    return DataCurrency::coin();
}

}  // namespace Game
