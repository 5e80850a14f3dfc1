/*
 * Keeps loaded balances within range and maps a CurrencyType to the live balance, which callers
 * can then change in place.
 */
#include "game/core/data/DataCurrency.h"

#include <limits>

namespace Game {

void DataCurrency::Init() {
    QDataBlock::Init();
    // Infinity lies above this bound and so counts as out of range, while every finite balance
    // from 0 up fits.
    constexpr float kMax = std::numeric_limits<float>::max();
    Repair("_coin", _coin, 0.f, kMax, 0.f);
    Repair("_gem", _gem, 0.f, kMax, 0.f);
}

Quorix::Framework::QValue<float>* DataCurrency::Get(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coin:
            return &coin();
        case CurrencyType::Gem:
            return &gem();
    }
    return nullptr;
}

}  // namespace Game
