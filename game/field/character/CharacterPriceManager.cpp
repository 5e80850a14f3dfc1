/*
 * Prices a unit from its kind's purchase count and the shared tuning.
 */
#include "game/field/character/CharacterPriceManager.h"

#include "game/core/data/DataCharacter.h"
#include "game/field/character/FactoryCharacter.h"

namespace Game {

float CharacterPriceManager::GetPrice(CharacterType type) {
    const auto n = static_cast<float>(DataCharacter::GetPurchaseCount(type));
    // With base 100, increase 10 and extra 5, n = 0 gives 95 and n = 3 gives 140.
    return FactoryCharacter::priceBase() + FactoryCharacter::priceIncrease() * n +
           FactoryCharacter::priceIncreaseExtra() * (n - 1.f);
}

}  // namespace Game
