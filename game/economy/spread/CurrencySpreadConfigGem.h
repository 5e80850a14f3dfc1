#pragma once

#include "game/core/registry/GameAsset.h"
#include "game/economy/spread/CurrencySpreadConfig.h"

namespace Game {

// The gems' fly-in, authored in its settings asset.
class CurrencySpreadConfigGem final : public CurrencySpreadConfig,
                                      public GameAsset<CurrencySpreadConfigGem> {};

}  // namespace Game
