#pragma once

#include <string>

#include "game/core/types/MissionData.h"
#include "game/core/types/MissionID.h"
#include "game/core/types/MissionType.h"

namespace Game {

// One mission as authored: what it counts, how much, and its gem reward.
class MissionConfig {
public:
    MissionID id() const { return _id; }
    MissionType type() const { return _type; }
    int condition() const { return _condition; }
    float rewardCount() const { return _rewardCount; }
    const std::string& description() const { return _description; }

    // The saved progress of this mission, made on first use.
    MissionData& data() const;
    bool isReadyToClaim() const;

    template <class V>
    void Fields(V& v) {
        v("_id", _id);
        v("_type", _type);
        v("_condition", _condition);
        v("_description", _description);
        v("_rewardCount", _rewardCount);
    }

    // The id is a key of the saved progress, not a quantity: any number serves. A type or a
    // condition no mission can have is not put back to a default here: the mission manager leaves
    // such a mission out of the draw, naming it.
    template <class L>
    static void Limits(L& l) {
        l("_rewardCount", &MissionConfig::_rewardCount, 0.f, 1e9f);
    }

private:
    MissionID _id = MissionID::Play_5_Level;
    MissionType _type = MissionType::Pass_Level;
    int _condition = 0;
    std::string _description;
    float _rewardCount = 0.f;
};

}  // namespace Game
