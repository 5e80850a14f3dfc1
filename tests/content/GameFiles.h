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
