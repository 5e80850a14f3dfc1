#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The files a headless run leaves: its JSON dumps and the saved blocks (CBOR) under the data
// directory. A missing or unreadable file reads as a discarded value.
inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

inline nlohmann::json ReadBlock(const std::filesystem::path& dataDir, const std::string& name) {
    std::ifstream in(dataDir / "Quorix.Framework" / name, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return nlohmann::json::from_cbor(bytes, true, false);
}

// Writes a block as the game would, so a run starts from a prepared save.
inline void WriteBlock(const std::filesystem::path& dataDir, const std::string& name, const nlohmann::json& fields) {
    std::filesystem::create_directories(dataDir / "Quorix.Framework");
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(fields);
    std::ofstream(dataDir / "Quorix.Framework" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A new player past the tutorial: the skip setting on and the guided start's board (two level-0
// archers on slots 2 and 12), for scripts that press controls the level tutorial would cover.
inline void WriteTutorialSkipped(const std::filesystem::path& dataDir) {
    WriteBlock(dataDir, "Game.DataMaster", {{"_tutorialSkip", true}});
    nlohmann::json slots = nlohmann::json::array();
    for (int i = 0; i < 15; ++i)
        slots.push_back(i == 2 || i == 12 ? nlohmann::json{{"_type", 1}, {"_level", 0}} : nlohmann::json());
    WriteBlock(dataDir, "Game.DataField", {{"_data", slots}});
}

// A returning player who has claimed every daily reward and answered the rating question, so a
// prepared save past the level where those open starts on the bare home screen.
inline void WriteMetaSettled(const std::filesystem::path& dataDir) {
    WriteBlock(dataDir, "Game.DataDailyReward", {{"_index", 7}, {"_time", 0}});
    WriteBlock(dataDir, "Game.DataMaster", {{"_ratingDone", true}});
}

// A saved board: ranged units of one level on slots 6-8 and melee units of another on 11-12.
inline nlohmann::json RangedAndMeleeBoard(int rangedLevel, int meleeLevel) {
    nlohmann::json slots = nlohmann::json::array();
    for (int i = 0; i < 15; ++i) {
        if (i >= 6 && i <= 8)
            slots.push_back({{"_type", 1}, {"_level", rangedLevel}});
        else if (i == 11 || i == 12)
            slots.push_back({{"_type", 0}, {"_level", meleeLevel}});
        else
            slots.push_back(nullptr);
    }
    return {{"_data", slots}};
}
