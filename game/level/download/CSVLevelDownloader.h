#pragma once

#include "game/level/download/CSVDownloader.h"

namespace Game {

// The level table's downloader: loads on every start; its remote version is always 1.
class CSVLevelDownloader : public CSVDownloader {
public:
    static constexpr int kVersionRemote = 1;

    explicit CSVLevelDownloader(Settings settings = DefaultSettings()) : CSVDownloader("CsvLevelConfig", std::move(settings)) {}
    static Settings DefaultSettings() { return {.versionDefault = 0, .urlPath = "tables/level.csv", .alwaysLoadOnStartUp = true}; }

protected:
    int versionLocal() const override;
    void SetVersionLocal(int version) override;
    int versionRemote() const override { return kVersionRemote; }
    void SaveData(std::string text) override;
    void Reparse() override;
};

}  // namespace Game
