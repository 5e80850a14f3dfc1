#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Storage.h"
#include "server/GameServer.h"
#include "services/boot/QuorixConfig.h"
#include "services/boot/ServiceEndpoint.h"
#include "services/remote/RemoteConfig.h"

// A test with its own data folder, the shipped assets, the default configurations and, when asked, a
// game server on 127.0.0.1 and a free port with its own database file.
class ServerTest : public ::testing::Test {
protected:
    Engine::LogCapture log;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "mv-server-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        Engine::Storage::SetPersistentDataPath((_dir / "data").string());
        Engine::Resources::SetAssetsRoot(std::filesystem::path(MV_SOURCE_DIR) / "assets");
        Engine::Application::Reset();
        Quorix::Sdk::QuorixConfig::CONFIG() = {};
        Quorix::Sdk::RemoteConfig::CONFIG() = {};
    }

    void TearDown() override {
        Engine::Engine::Shutdown();
        _servers.clear();
        Quorix::Sdk::ServiceEndpoint::SetOverride("");
        Engine::Resources::SetAssetsRoot("");
        Engine::PlayerPrefs::Reload();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    const std::filesystem::path& dir() const { return _dir; }

    Server::ServerOptions Options(std::string token = "test-token") const {
        Server::ServerOptions options;
        options.port = 0;
        options.db = (_dir / "server.db").string();
        options.adminToken = std::move(token);
        return options;
    }

    // Starts a server (the last one started is server()); its base URL.
    std::string StartServer(Server::ServerOptions options) {
        _servers.push_back(std::make_unique<Server::GameServer>(std::move(options)));
        const int port = _servers.back()->Start();
        EXPECT_GT(port, 0);
        return "http://127.0.0.1:" + std::to_string(port);
    }
    std::string StartServer() { return StartServer(Options()); }
    Server::GameServer& server() { return *_servers.back(); }
    void StopServers() { _servers.clear(); }

    // Runs frames of `dt` game seconds (each letting the network move for a moment of real time)
    // until `done` holds or `gameSeconds` have passed; whether it held.
    static bool RunUntil(const std::function<bool()>& done, double gameSeconds, float dt = 0.1f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (double t = 0; t <= gameSeconds && std::chrono::steady_clock::now() < deadline; t += dt) {
            if (done()) return true;
            Engine::Engine::Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    static void RunFor(double gameSeconds, float dt = 0.1f) {
        RunUntil([] { return false; }, gameSeconds, dt);
    }

private:
    std::filesystem::path _dir;
    std::vector<std::unique_ptr<Server::GameServer>> _servers;
};

// The rows of `sql` (each row's columns joined by "|") read straight from a server's database file.
inline std::vector<std::string> Rows(const std::string& dbFile, const char* sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, sql,
            [](void* out, int n, char** values, char**) {
                std::string row;
                for (int i = 0; i < n; ++i) row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
                static_cast<std::vector<std::string>*>(out)->push_back(row);
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}
