#pragma once

#include "server/HttpLib.h"

#include <memory>
#include <thread>

#include "server/ServerOptions.h"
#include "server/dashboard/AdminAuth.h"
#include "server/storage/Database.h"
#include "server/storage/RecordWriter.h"
#include "server/tables/TableCheck.h"

namespace Server {

// The whole game server on one port: the log protocol, remote values and tables, and the dashboard,
// over one SQLite file. Requests are size-limited (URL, headers, body), a handler's failure answers
// 500 and the server keeps serving. The executable runs it in the foreground; tests and the bench run
// it on a thread of their own.
class GameServer {
public:
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;  // a table upload; records carry no body
    static constexpr int kWorkers = 64;                     // a kept-alive connection holds a worker
    // The level and wave tables shipped in the assets are served as version 1 until one is uploaded.
    static constexpr int kShippedTableVersion = 1;

    // Opens (creates, migrates) the database and seeds the shipped tables. Throws std::runtime_error.
    explicit GameServer(ServerOptions options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Binds the options' host and port (0: a free one); the port, or -1 when it cannot bind.
    int Bind();
    // Serves until Stop; returns false when serving failed.
    bool Listen();
    // Bind, then serve on a thread of its own; the port, or -1.
    int Start();
    void Stop();

    int port() const { return _port; }
    const TableCheck& tableCheck() const { return _tables; }
    Database& database() { return _db; }

private:
    void SeedShippedTables();

    ServerOptions _options;
    Database _db;
    RecordWriter _records;
    AdminAuth _auth;
    TableCheck _tables;
    httplib::Server _http;
    std::thread _thread;
    int _port = -1;
};

}  // namespace Server
