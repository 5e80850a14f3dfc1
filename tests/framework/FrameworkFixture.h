/*
 * Gives each test a fresh temporary data directory and a reset application, then shuts the engine
 * down and deletes the directory. Derived fixtures that override SetUp or TearDown have to call
 * these versions too. In between, time moves when a test calls Frame.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"

// Every framework test runs in an empty world with a data directory of its own, and tears both down.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string; pattern then holds the
        // real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "mv-framework-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        Engine::Storage::SetPersistentDataPath(_dir.string());
        Engine::Application::Reset();
    }

    void TearDown() override {
        Engine::Engine::Shutdown();
        Engine::Application::Reset();
        Engine::PlayerPrefs::Reload();
        // With an error_code, a failed delete does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    const std::filesystem::path& dataDir() const { return _dir; }

    static void Frame(float dt = 1.f / 60.f) { Engine::Engine::Step(dt); }

    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    std::filesystem::path _dir;
};
