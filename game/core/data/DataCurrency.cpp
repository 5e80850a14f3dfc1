#include "game/core/data/DataCurrency.h"

namespace Game {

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
