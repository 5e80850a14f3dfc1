#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "framework/data/QDataHelper.h"
#include "platform/haptics/Haptics.h"

// Every game test runs in an empty world with a data directory of its own and the shipped assets.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv-game-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        Engine::Storage::SetPersistentDataPath(_dir.string());
        Engine::Resources::SetAssetsRoot(std::filesystem::path(MV_SOURCE_DIR) / "assets");
        Engine::Application::Reset();
        Platform::Haptics::Reset();
    }

    void TearDown() override {
        Engine::Engine::Shutdown();
        Engine::Application::Reset();
        Engine::Resources::SetAssetsRoot("");
        Engine::PlayerPrefs::Reload();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    const std::filesystem::path& dataDir() const { return _dir; }

    static void Frame(float dt = 1.f / 60.f) { Engine::Engine::Step(dt); }

    // Forgets every loaded block, as a restart does; the next use reads the files.
    static void Restart() { Engine::Engine::Shutdown(); }

    // A block file as an older (or hand-edited) build left it.
    static void WriteBlockFile(std::string_view fileName, const nlohmann::json& fields) {
        const std::filesystem::path path = Quorix::Framework::QDataHelper::FilePath(fileName);
        std::filesystem::create_directories(path.parent_path());
        const std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(fields);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static void WriteText(const std::filesystem::path& path, std::string_view text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

private:
    std::filesystem::path _dir;
};
