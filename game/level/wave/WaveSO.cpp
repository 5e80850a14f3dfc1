/*
 * Holds the one wave table in play and answers queries by level number or list position. The
 * static calls go through instance(), which creates the object and loads the shipped text on first
 * use, so callers need no set-up step. InitConfig then parses another text over it.
 */
#include "game/level/wave/WaveSO.h"

#include "engine/core/Engine.h"
#include "framework/collections/ListHelpers.h"
#include "game/core/data/DataConfigLevel.h"

namespace Game {

WaveSO& WaveSO::instance() {
    if (!s_instance) {
        // A torn-down world starts the next one from the shipped text again, as a new process would.
        static const bool s_hooked = [] {
            // Added once, by the static initialiser, however often the instance is made again.
            // After the reset the next instance() call finds a null pointer and builds a new one.
            Engine::Engine::AddShutdownHook([] { s_instance.reset(); });
            return true;
        }();
        (void)s_hooked;
        s_instance.reset(new WaveSO());
        s_instance->OnInitialize();
    }
    return *s_instance;
}

void WaveSO::OnInitialize() {
    if (_initialized) return;
    _waveConfigs.LoadShipped();
    _initialized = true;
}

void WaveSO::InitConfig() {
    instance()._waveConfigs.Apply(DataConfigLevel::waveData(), "DataConfigLevel.waveData");
}

void WaveSO::InitConfig(std::string_view data) {
    instance()._waveConfigs.Apply(data, "wave table");
}

std::shared_ptr<WaveConfig> WaveSO::FindWaveConfigByLevel(int level) {
    for (const std::shared_ptr<WaveConfig>& config : instance()._waveConfigs.table().levels())
        if (config->level == level) return config;
    return nullptr;
}

std::shared_ptr<WaveConfig> WaveSO::GetLoop(int index) {
    const WaveTable::Levels& levels = instance()._waveConfigs.table().levels();
    // The empty check comes first because an empty list has no position to wrap to.
    return levels.empty() ? nullptr : Quorix::Framework::GetLoop(levels, index);
}

int WaveSO::levelCount() {
    return static_cast<int>(instance()._waveConfigs.table().levels().size());
}

}  // namespace Game
