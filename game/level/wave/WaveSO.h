#pragma once

#include <memory>
#include <string_view>

#include "game/level/table/PlayedTable.h"
#include "game/level/wave/WaveTable.h"

namespace Game {

// The wave table the battle plays in wave-table mode, by battle index: parsed from the shipped text
// "LevelConfig/WaveConfig" on first use, and again from the stored copy after a download. A text that
// leaves no levels, or levels not numbered exactly 1 … N, is replaced by the shipped table with one
// logged error. Once the unit registry is ready, entries whose id no unit carries are logged with
// their line and dropped and their waves recounted, so a wave never waits for an enemy that cannot
// come.
class WaveSO {
public:
    static constexpr const char* s_shippedResource = "LevelConfig/WaveConfig";

    // The one table; the first access parses the shipped text.
    static WaveSO& instance();
    static void Init() { instance(); }
    // Parses the stored copy, DataConfigLevel.waveData; called after a successful download.
    static void InitConfig();
    static void InitConfig(std::string_view data);

    // The first level listed with that number; nullptr when there is none.
    static std::shared_ptr<WaveConfig> FindWaveConfigByLevel(int level);
    // The level at list position index mod N (the position, not the level number). nullptr only when
    // even the shipped table has no levels.
    static std::shared_ptr<WaveConfig> GetLoop(int index);
    static int levelCount();

private:
    WaveSO() = default;

    void OnInitialize();

    static inline std::unique_ptr<WaveSO> s_instance;

    bool _initialized = false;
    // Replaced whole by every parse; readers holding a level keep theirs.
    PlayedTable<WaveTable> _waveConfigs{s_shippedResource, "wave table"};
};

}  // namespace Game
