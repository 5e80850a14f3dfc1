#pragma once

#include <cstdint>
#include <map>

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"
#include "game/core/types/MissionData.h"
#include "game/core/types/MissionID.h"
#include "game/core/types/UtcTime.h"

namespace Game {

// Progress of the day's missions.
class DataMission final : public Quorix::Framework::QDataBlock<DataMission> {
public:
    using Datas = std::map<MissionID, MissionData>;

    static Datas& datas() { return instance()._datas; }
    // The UTC moment the current mission set was drawn; a new set is due on a later date.
    static DateTime time() { return UtcTime::FromTicks(instance()._time.value()); }
    static void SetTime(DateTime value) { instance()._time.SetValue(UtcTime::ToTicks(value)); }
    // Missions completed and not yet claimed: the mission button's badge.
    static Quorix::Framework::QValue<int>& claimableCount() { return instance()._claimableCount; }

    // The progress of the mission, made fresh on first use.
    static MissionData& Get(MissionID id) { return instance()._datas[id]; }
    static void ClearData();

    template <class V>
    void Fields(V& v) {
        v("_datas", _datas);
        v("_time", _time);
        v("_claimableCount", _claimableCount);
    }

private:
    Datas _datas;
    Quorix::Framework::QValue<std::int64_t> _time{0};
    Quorix::Framework::QValue<int> _claimableCount{0};
};

}  // namespace Game
