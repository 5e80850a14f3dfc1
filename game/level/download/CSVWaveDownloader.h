#pragma once

#include "game/level/download/CSVDownloader.h"

namespace Game {

// The wave table's downloader: its remote version is the remote configuration's waveConfigVersion;
// the stored copy is saved at once.
class CSVWaveDownloader : public CSVDownloader {
public:
    explicit CSVWaveDownloader(Settings settings = DefaultSettings()) : CSVDownloader("WaveConfig", std::move(settings)) {}
    static Settings DefaultSettings() { return {.versionDefault = 1, .urlPath = "tables/wave.csv"}; }

protected:
    int versionLocal() const override;
    void SetVersionLocal(int version) override;
    int versionRemote() const override;
    void SaveData(std::string text) override;
    void Reparse() override;
    void Downloaded() override;
};

}  // namespace Game
