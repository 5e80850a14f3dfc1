#pragma once

#include <map>
#include <vector>

#include "game/core/registry/MissionConfig.h"
#include "game/core/types/MissionID.h"
#include "game/core/types/MissionType.h"
#include "game/core/types/UtcTime.h"

namespace Game {

// The day's missions. Once per UTC date a new set is drawn from the configured groups and all
// progress is cleared; game code anywhere reports progress with UpdateMissionCondition, and a mission
// whose count reaches its condition is counted once as claimable (the home badge, Complete_All).
// The set lives for the process; after a restart it is found again through the saved entries.
class MissionManager {
public:
    // Missions drawn from each group before the rest are filled at random.
    static constexpr int s_missionPerGroup = 3;
    // Counted by every mission type when a developer completes everything at once.
    static constexpr int s_completeAllCount = 10000;

    MissionManager() = delete;

    // Reads the configured missions once, draws a new set when `now` falls on a later UTC date than
    // the last draw, and restores the day's list. Called when the game's singletons start and when
    // the mission popup opens.
    static void Init(DateTime now = UtcTime::Now());
    // Adds `count` to every current mission of the type; one that becomes claimable raises the
    // claimable count once, counts one Complete_All step and posts EventTutorialDailyMission.
    // Nothing happens before the first Init.
    static void UpdateMissionCondition(MissionType type, int count);
    // Reports s_completeAllCount for every type, in declaration order (developer operation).
    static void CompleteAllMissions();

    // The day's missions in draw order; empty before Init.
    static const std::vector<const MissionConfig*>& currentMissions() { return s_currentMissions; }
    // The configured mission of the id; nullptr when none is (or when it was left out as malformed).
    static const MissionConfig* Get(MissionID id);

private:
    static void BuildMissionDict();
    static void DrawNewMissions();
    static void RestoreCurrentMissions();
    // Saved progress of ids no config has is dropped, so the next save forgets it.
    static void DropUnknownData();

    static inline std::map<MissionID, const MissionConfig*> s_missionDict;
    static inline std::vector<const MissionConfig*> s_currentMissions;
    static inline bool s_dictBuilt = false;
};

}  // namespace Game
