#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/level/matrix/LevelTable.h"
#include "game/level/table/PlayedTable.h"

namespace Game {

// The level table the battle plays, by battle index: parsed from the shipped text
// "LevelConfig/CsvLevelConfig" on first use, and again from the stored copy after a download. A
// text that leaves no levels, or levels not numbered exactly 1 … N, is replaced by the shipped table
// with one logged error, so the battle always has levels to fight. Once the unit registry is ready,
// ids no unit carries are logged with their line and emptied, and each level's boss wave is found.
class DataLevel {
public:
    static constexpr const char* s_shippedResource = "LevelConfig/CsvLevelConfig";

    // The one table; the first access parses the shipped text.
    static DataLevel& instance();
    static void Init() { instance(); }
    // Parses the stored copy, DataConfigLevel.data; called after a successful download.
    static void InitConfig();
    static void InitConfig(std::string_view data);

    // The level with that number; nullptr when the table has none.
    static std::shared_ptr<LevelConfig> Get(int level);
    // The level of a 0-based battle index: level (index mod N) + 1, so the table starts again at
    // level 1 after its last. nullptr only when even the shipped table has no levels.
    static std::shared_ptr<LevelConfig> GetLoop(int index);
    static int levelCount();

private:
    DataLevel() = default;

    void OnInitialize();
    void RebuildLoop();

    static inline std::unique_ptr<DataLevel> s_instance;

    bool _initialized = false;
    // Replaced whole by every parse; readers holding a level keep theirs.
    PlayedTable<LevelTable> _configs{s_shippedResource, "level table"};
    // The levels in number order, for GetLoop.
    std::vector<std::shared_ptr<LevelConfig>> _loop;
};

}  // namespace Game
