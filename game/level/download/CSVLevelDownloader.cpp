/*
 * Keeps the level table's text and version in DataConfigLevel; Reparse has DataLevel read that
 * stored text back, so SaveData must have run before it.
 */
#include "game/level/download/CSVLevelDownloader.h"

#include "game/core/data/DataConfigLevel.h"
#include "game/level/matrix/DataLevel.h"

namespace Game {

int CSVLevelDownloader::versionLocal() const { return DataConfigLevel::configVersion().value(); }
void CSVLevelDownloader::SetVersionLocal(int version) { DataConfigLevel::configVersion().SetValue(version); }
void CSVLevelDownloader::SaveData(std::string text) { DataConfigLevel::SetData(std::move(text)); }
void CSVLevelDownloader::Reparse() { DataLevel::InitConfig(); }

}  // namespace Game
