#pragma once

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"
#include "game/core/types/CurrencyType.h"

namespace Game {

// Coins and gems owned. Amounts are floating point; labels show them through UtilsNumber::Format.
class DataCurrency final : public Quorix::Framework::QDataBlock<DataCurrency> {
public:
    static Quorix::Framework::QValue<float>& coin() { return instance()._coin; }
    static Quorix::Framework::QValue<float>& gem() { return instance()._gem; }

    // nullptr for a value that is neither Coin nor Gem.
    static Quorix::Framework::QValue<float>* Get(CurrencyType type);

    template <class V>
    void Fields(V& v) {
        v("_coin", _coin);
        v("_gem", _gem);
    }

protected:
    // A balance no play gives (not finite, negative) is mended on load.
    void Init() override;

private:
    Quorix::Framework::QValue<float> _coin{0.f};
    Quorix::Framework::QValue<float> _gem{0.f};
};

}  // namespace Game
