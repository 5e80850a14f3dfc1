/*
 * Chooses the day's missions and turns reported progress into claimable ones. Init builds a
 * dictionary of valid configs, draws a new list if the UTC date has moved on, and then makes sure
 * the in-memory list is filled, from saved entries or by a fresh draw. Progress reports walk that
 * list and update the saved data behind each config. The dictionary and the list hold pointers to
 * configs, so both are emptied when the engine shuts down.
 */
#include "game/meta/mission/MissionManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/events/StaticBus.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/data/DataMission.h"
#include "game/core/events/meta/EventTutorialDailyMission.h"
#include "game/core/registry/FactoryConfig.h"

namespace Game {

namespace {

bool IsKnownType(MissionType type) {
    return type >= MissionType::Pass_Level && type <= MissionType::Complete_All;
}

void ReportBadConfig(const MissionConfig& config, const std::string& reason) {
    Engine::Log::Error(FactoryConfig::resourcePath() + ": mission " + std::to_string(int(config.id())) + " " +
                       reason + "; it is left out of the daily draw");
}

// The list a day holds: the mission count, or every configured mission when there are fewer.
std::size_t TargetCount(std::size_t configured) {
    return std::min<std::size_t>(GameConstant::missionCount, configured);
}

}  // namespace

// The dictionary comes first because drawing and restoring both look configs up in it. Only the
// date counts: a last draw at 23:59 and a call at 00:01 the next day give a new set, while a clock
// set back to an earlier date does not.
void MissionManager::Init(DateTime now) {
    BuildMissionDict();
    if (UtcTime::Date(now) > UtcTime::Date(DataMission::time())) {
        DataMission::SetTime(now);
        DrawNewMissions();
    }
    RestoreCurrentMissions();
}

void MissionManager::BuildMissionDict() {
    if (s_dictBuilt) return;
    s_dictBuilt = true;
    // The configs live in the settings asset, which a torn-down world loads afresh.
    static const bool s_hooked = [] {
        // The dictionary can be rebuilt several times in one process, but the static flag adds
        // this hook once. Without the clearing, both containers would keep pointers into configs
        // that are no longer loaded.
        Engine::Engine::AddShutdownHook([] {
            s_missionDict.clear();
            s_currentMissions.clear();
            s_dictBuilt = false;
        });
        return true;
    }();
    (void)s_hooked;
    for (const MissionConfigGroup& group : FactoryConfig::missionGroups())
        for (const MissionConfig& config : group.configs()) {
            // The checks run in this order so that a rejected config never occupies its id: a
            // later valid config with the same id can still be entered. emplace does not
            // overwrite, which is why the first of two valid ones wins.
            if (!IsKnownType(config.type()))
                ReportBadConfig(config, "has an unknown type " + std::to_string(int(config.type())));
            else if (config.condition() <= 0)
                ReportBadConfig(config,
                                "needs a positive condition, not " + std::to_string(config.condition()));
            else if (!s_missionDict.emplace(config.id(), &config).second)
                ReportBadConfig(config, "is configured twice; the first one is kept");
        }
}

const MissionConfig* MissionManager::Get(MissionID id) {
    auto it = s_missionDict.find(id);
    return it == s_missionDict.end() ? nullptr : it->second;
}

void MissionManager::DrawNewMissions() {
    DataMission::ClearData();
    std::vector<const MissionConfig*> pool;
    for (const auto& [id, config] : s_missionDict) pool.push_back(config);
    std::vector<const MissionConfig*> result;
    // Moves a config from the pool to the result, so that nothing is drawn twice. The pointer is
    // passed by value because the erase would invalidate a reference into the pool.
    auto take = [&](const MissionConfig* config) {
        auto it = std::find(pool.begin(), pool.end(), config);
        if (it == pool.end()) return;
        pool.erase(it);
        result.push_back(config);
    };
    // Comparing addresses, not just ids, also leaves out the second config of a duplicated id.
    // Each group gives up to s_missionPerGroup missions, and a smaller group gives all it has.
    for (const MissionConfigGroup& group : FactoryConfig::missionGroups()) {
        std::vector<const MissionConfig*> configs;
        for (const MissionConfig& config : group.configs())
            if (Get(config.id()) == &config) configs.push_back(&config);  // malformed ones take no place
        Engine::Random::Shuffle(configs);
        const std::size_t n = std::min<std::size_t>(s_missionPerGroup, configs.size());
        for (std::size_t i = 0; i < n; ++i) take(configs[i]);
    }
    // With two groups of five and a target of 8, the groups give 6 and this loop picks 2 of the 4
    // left over. The group pass is not capped by the target, so many groups can make the list
    // longer than it.
    const std::size_t target = TargetCount(s_missionDict.size());
    while (result.size() < target && !pool.empty())
        take(pool[std::size_t(Engine::Random::Range(0, int(pool.size())))]);
    s_currentMissions = std::move(result);
    // An entry for each drawn mission, so the same list is found again after a restart today.
    for (const MissionConfig* config : s_currentMissions) config->data();
    DataMission::Save();
}

void MissionManager::RestoreCurrentMissions() {
    DropUnknownData();
    const std::size_t target = TargetCount(s_missionDict.size());
    if (target == 0) {
        s_currentMissions.clear();
        return;
    }
    // A list already drawn or restored in this process is kept, so opening the popup again changes
    // nothing. The test is "at least" because a draw may exceed the target.
    if (s_currentMissions.size() >= target) return;
    // A list that is too short is rebuilt from nothing, otherwise its missions would appear twice.
    // The restored order is that of the saved entries, not the order of the draw.
    s_currentMissions.clear();
    for (const auto& [id, data] : DataMission::datas())
        if (const MissionConfig* config = Get(id)) s_currentMissions.push_back(config);
    if (s_currentMissions.size() >= target) return;
    // The saved entries no longer make a day's list (a new config, a lost file): start the day over.
    DrawNewMissions();
}

void MissionManager::DropUnknownData() {
    DataMission::Datas& datas = DataMission::datas();
    std::erase_if(datas, [](const auto& entry) { return Get(entry.first) == nullptr; });
}

void MissionManager::UpdateMissionCondition(MissionType type, int count) {
    // The loop walks the live list, so nothing called from it, event subscribers included, may
    // change s_currentMissions.
    for (const MissionConfig* config : s_currentMissions) {
        if (config->type() != type) continue;
        MissionData& data = config->data();
        data.AddConditionCount(count);
        // The notified mark makes a mission count as claimable once, however much progress is
        // reported after it reaches its condition.
        if (!config->isReadyToClaim() || data.isNotified()) continue;
        auto& claimable = DataMission::claimableCount();
        claimable.SetValue(claimable.value() + 1);
        // This must come before the nested call. A Complete_All mission that becomes claimable
        // reports Complete_All again and meets itself in the list; without the mark already set,
        // the recursion would not end.
        data.Notify();
        UpdateMissionCondition(MissionType::Complete_All, 1);
        Quorix::Framework::StaticBus<EventTutorialDailyMission>::Post(EventTutorialDailyMission());
    }
}

void MissionManager::CompleteAllMissions() {
    for (MissionType type : {MissionType::Pass_Level, MissionType::Use_Booster, MissionType::Watch_Ads,
                             MissionType::Kill_Enemy, MissionType::Complete_All})
        UpdateMissionCondition(type, s_completeAllCount);
}

}  // namespace Game
