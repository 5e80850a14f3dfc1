#pragma once

#include <vector>

#include "game/core/registry/MissionConfig.h"

namespace Game {

// Missions of one group; the day's missions are drawn group by group.
class MissionConfigGroup {
public:
    const std::vector<MissionConfig>& configs() const { return _configs; }

    template <class V>
    void Fields(V& v) {
        v("_configs", _configs);
    }

private:
    std::vector<MissionConfig> _configs;
};

}  // namespace Game
