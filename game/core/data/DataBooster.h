#pragma once

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"
#include "game/core/registry/FactoryBooster.h"
#include "game/core/types/BoosterType.h"

namespace Game {

// Boosters the player owns; a first start gets the free counts of the booster tuning.
class DataBooster final : public Quorix::Framework::QDataBlock<DataBooster> {
public:
    // More boosters than any play collects; keeps counts far from overflowing.
    static constexpr int s_countMax = 1'000'000;

    static Quorix::Framework::QValue<int>& attackSpeed() { return instance()._attackSpeed; }
    static Quorix::Framework::QValue<int>& healing() { return instance()._healing; }
    static Quorix::Framework::QValue<int>& rocket() { return instance()._rocket; }
    static Quorix::Framework::QValue<int>& ice() { return instance()._ice; }
    static Quorix::Framework::QValue<int>& knockBack() { return instance()._knockBack; }

    // The count of one booster kind; Quorix::Framework::ArgumentOutOfRangeError for "type" when the
    // value names no booster.
    static Quorix::Framework::QValue<int>& Get(BoosterType type);

    template <class V>
    void Fields(V& v) {
        v("_attackSpeed", _attackSpeed);
        v("_healing", _healing);
        v("_rocket", _rocket);
        v("_ice", _ice);
        v("_knockBack", _knockBack);
    }

protected:
    // A count no play gives (negative, past s_countMax) is mended on load.
    void Init() override;

private:
    Quorix::Framework::QValue<int> _attackSpeed{FactoryBooster::attackSpeedFree()};
    Quorix::Framework::QValue<int> _healing{FactoryBooster::healingFree()};
    Quorix::Framework::QValue<int> _rocket{FactoryBooster::rocketFree()};
    Quorix::Framework::QValue<int> _ice{FactoryBooster::iceFree()};
    Quorix::Framework::QValue<int> _knockBack{FactoryBooster::knockBackFree()};
};

}  // namespace Game
