/*
 * Serves levels from one table, built on first use, through two views of it: the map in _configs,
 * looked up by level number, and _loop, indexed by position. A parse replaces only the first, so
 * RebuildLoop must follow it before anyone reads by position. Both views hold shared pointers to
 * the same level objects.
 */
#include "game/level/matrix/DataLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/collections/ListHelpers.h"
#include "game/core/data/DataConfigLevel.h"

namespace Game {

DataLevel& DataLevel::instance() {
    if (!s_instance) {
        // A torn-down world starts the next one from the shipped text again, as a new process would.
        static const bool s_hooked = [] {
            Engine::Engine::AddShutdownHook([] { s_instance.reset(); });
            return true;
        }();
        (void)s_hooked;
        s_instance.reset(new DataLevel());
        s_instance->OnInitialize();
    }
    return *s_instance;
}

void DataLevel::OnInitialize() {
    if (_initialized) return;
    _configs.LoadShipped();
    _initialized = true;
    RebuildLoop();
    Engine::Log::Info("Initialize Level Config");
}

// On a first call instance() parses the shipped text before the stored copy is applied over it.
void DataLevel::InitConfig() {
    DataLevel& table = instance();
    table._configs.Apply(DataConfigLevel::data(), "DataConfigLevel.data");
    table.RebuildLoop();
}

void DataLevel::InitConfig(std::string_view data) {
    DataLevel& table = instance();
    table._configs.Apply(data, "level table");
    table.RebuildLoop();
}

void DataLevel::RebuildLoop() {
    _loop.clear();
    // The map iterates in ascending number, so levels 1, 2, 3 land at positions 0, 1, 2.
    for (const auto& [number, level] : _configs.table().levels()) _loop.push_back(level);
}

std::shared_ptr<LevelConfig> DataLevel::Get(int level) {
    const LevelTable::Levels& levels = instance()._configs.table().levels();
    const auto found = levels.find(level);
    return found == levels.end() ? nullptr : found->second;
}

std::shared_ptr<LevelConfig> DataLevel::GetLoop(int index) {
    const std::vector<std::shared_ptr<LevelConfig>>& loop = instance()._loop;
    return loop.empty() ? nullptr : Quorix::Framework::GetLoop(loop, index);
}

int DataLevel::levelCount() {
    return static_cast<int>(instance()._loop.size());
}

}  // namespace Game
