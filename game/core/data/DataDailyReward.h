#pragma once

#include <cstdint>

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"
#include "game/core/types/UtcTime.h"

namespace Game {

// Daily reward progress.
class DataDailyReward final : public Quorix::Framework::QDataBlock<DataDailyReward> {
public:
    // The reward has seven days; an index past them (or below 0) is mended on load.
    static constexpr int s_indexMax = 7;

    // Rewards claimed so far: the index of the next reward day.
    static Quorix::Framework::QValue<int>& index() { return instance()._index; }
    // The UTC moment of the last claim; tick 0 (0001-01-01) means never.
    static DateTime time() { return UtcTime::FromTicks(instance()._time.value()); }
    static void SetTime(DateTime value) { instance()._time.SetValue(UtcTime::ToTicks(value)); }

    template <class V>
    void Fields(V& v) {
        v("_index", _index);
        v("_time", _time);
    }

protected:
    void Init() override {
        QDataBlock::Init();
        Repair("_index", _index, 0, s_indexMax, 0);
    }

private:
    Quorix::Framework::QValue<int> _index{0};
    Quorix::Framework::QValue<std::int64_t> _time{0};
};

}  // namespace Game
