#pragma once

#include "engine/core/Math.h"
#include "game/core/types/CurrencyType.h"

namespace Game {

// Pays a reward that flies in: the balance grows first, then the fly-in of that currency starts from
// `from` (a world position), as the counters expect. Unknown currencies pay nothing.
class CurrencyPayout {
public:
    CurrencyPayout() = delete;

    static void Pay(CurrencyType type, float amount, Engine::Vector3 from);
    // The balance only, without a fly-in.
    static void Add(CurrencyType type, float amount);
    // The fly-in only, of an amount already added.
    static void Announce(CurrencyType type, float amount, Engine::Vector3 from);
};

}  // namespace Game
