/*
 * Supplies the gem balance as the value the base bar works with.
 */
#include "game/economy/bar/CurrencyGemBar.h"

#include "game/core/data/DataCurrency.h"

namespace Game {

Quorix::Framework::QValue<float>& CurrencyGemBar::value() const {
    return DataCurrency::gem();
}

}  // namespace Game
