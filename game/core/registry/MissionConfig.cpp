/*
 * Links an authored mission to its saved progress by id and decides when its reward can be taken.
 */
#include "game/core/registry/MissionConfig.h"

#include "game/core/data/DataMission.h"

namespace Game {

MissionData& MissionConfig::data() const {
    return DataMission::Get(_id);
}

bool MissionConfig::isReadyToClaim() const {
    const MissionData& progress = data();
    // Reaching the condition is enough: with a condition of 5, counts of 5 and 7 both qualify
    // until the mission is claimed.
    return progress.conditionCount() >= _condition && !progress.isClaimed();
}

}  // namespace Game
