/*
 * Marks a mission's reward as taken and lowers the shared claimable count.
 */
#include "game/core/types/MissionData.h"

#include "game/core/data/DataMission.h"

namespace Game {

void MissionData::Claim() {
    // Set before the count changes, so code reacting to the new count already finds the mission
    // claimed.
    _isClaimed = true;
    auto& claimable = DataMission::claimableCount();
    claimable.SetValue(claimable.value() - 1);
}

}  // namespace Game
