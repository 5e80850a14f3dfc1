/*
 * Ties the wave table to its own text and version in DataConfigLevel and hands the parsing to
 * WaveSO.
 */
#include "game/level/download/CSVWaveDownloader.h"

#include "engine/core/Log.h"
#include "game/core/data/DataConfigLevel.h"
#include "game/level/download/RemoteTableLink.h"
#include "game/level/wave/WaveSO.h"

namespace Game {

int CSVWaveDownloader::versionLocal() const { return DataConfigLevel::configWaveVersion().value(); }
void CSVWaveDownloader::SetVersionLocal(int version) { DataConfigLevel::configWaveVersion().SetValue(version); }
// Unbound links give 0, which is not above the default shipped version 1, so nothing is fetched.
int CSVWaveDownloader::versionRemote() const { return RemoteTableLink::waveConfigVersion(); }

void CSVWaveDownloader::SaveData(std::string text) {
    DataConfigLevel::SetWaveData(std::move(text));
    DataConfigLevel::Save();
}

void CSVWaveDownloader::Reparse() { WaveSO::InitConfig(); }

// The base stores the new version before this call, so versionLocal() names the downloaded one.
void CSVWaveDownloader::Downloaded() {
    Engine::Log::Info("CSVWaveDownloader: wave table version " + std::to_string(versionLocal()) + " downloaded");
}

}  // namespace Game
