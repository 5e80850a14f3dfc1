#pragma once

#include <optional>
#include <string>

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"

namespace Game {

// The level and wave tables (CSV text) and the versions of the downloaded copies. A first start takes
// the tables shipped with the game; a table whose resource is missing stays absent (empty text).
class DataConfigLevel final : public Quorix::Framework::QDataBlock<DataConfigLevel> {
public:
    static constexpr const char* s_levelConfigResource = "LevelConfig/CsvLevelConfig";
    static constexpr const char* s_waveConfigResource = "LevelConfig/WaveConfig";

    static const std::string& data();
    static void SetData(std::string text);
    static const std::string& waveData();
    static void SetWaveData(std::string text);
    // -1 until a table has been downloaded.
    static Quorix::Framework::QValue<int>& configVersion() { return instance()._configVersion; }
    static Quorix::Framework::QValue<int>& configWaveVersion() { return instance()._configWaveVersion; }

    template <class V>
    void Fields(V& v) {
        v("_data", _data);
        v("_waveData", _waveData);
        v("_configVersion", _configVersion);
        v("_configWaveVersion", _configWaveVersion);
    }

protected:
    // Fills an absent table from the shipped resource.
    void Init() override;

private:
    using Text = std::optional<Quorix::Framework::QValue<std::string>>;

    static const std::string& Read(const Text& text);
    static void Write(Text& text, std::string value);
    static void FillFromResource(Text& text, const char* resource);

    Text _data;
    Text _waveData;
    Quorix::Framework::QValue<int> _configVersion{-1};
    Quorix::Framework::QValue<int> _configWaveVersion{-1};
};

}  // namespace Game
