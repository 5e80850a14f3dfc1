#pragma once

#include "game/core/registry/GameAsset.h"
#include "game/economy/spread/CurrencySpreadConfig.h"

namespace Game {

// The coins' fly-in, authored in its settings asset.
class CurrencySpreadConfigCoin final : public CurrencySpreadConfig,
                                       public GameAsset<CurrencySpreadConfigCoin> {};

}  // namespace Game
