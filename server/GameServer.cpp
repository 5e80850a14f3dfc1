/*
 * Wires an HTTP server to a database and runs it. The constructor seeds the tables, sets the
 * limits and installs the routes, so all of that is done before a port is open. A caller then uses
 * either Bind followed by Listen, which serves on the calling thread, or Start, which binds,
 * listens on a background thread and returns the port. Stop ends the listening, and the destructor
 * calls it.
 */
#include "server/GameServer.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>

#include "engine/resources/Resources.h"
#include "server/dashboard/Dashboard.h"
#include "server/protocol/ApiResponse.h"
#include "server/protocol/ConfigApi.h"
#include "server/protocol/LogApi.h"

namespace Server {

GameServer::GameServer(ServerOptions options)
    : _options(std::move(options)), _db(_options.db), _records(_db), _auth(_options.adminToken) {
    SeedShippedTables();
    _http.set_payload_max_length(kMaxBodyBytes);
    _http.set_tcp_nodelay(true);
    _http.set_keep_alive_max_count(100000);
    _http.set_read_timeout(5, 0);
    _http.set_write_timeout(5, 0);
    // httplib takes ownership of the pool returned here.
    _http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An exception from a route handler ends here: its details go to stderr and the client gets
    // only a general 500 answer.
    _http.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr error) {
        std::string what = "unknown error";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        std::fprintf(stderr, "merge-vanguard-server: %s %s failed: %s\n", req.method.c_str(), req.path.c_str(),
                     what.c_str());
        res.status = 500;
        ApiResponse::Json(res, {{"status", 3}, {"message", "server error"}});
    });
    LogApi::Install(_http, _db, _records, _options.redirect);
    ConfigApi::Install(_http, _db);
    Dashboard::Install(_http, _db, _auth, _tables);
    _http.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/dashboard"); });
}

GameServer::~GameServer() { Stop(); }

void GameServer::SeedShippedTables() {
    const std::int64_t now = std::int64_t(std::time(nullptr));
    // A resource that does not load is skipped, and the other is still seeded.
    for (const auto& [kind, resource] : {std::pair{"level", "LevelConfig/CsvLevelConfig"}, std::pair{"wave", "LevelConfig/WaveConfig"}})
        if (auto text = Engine::Resources::LoadText(resource)) _db.SeedTable(kind, *text, kShippedTableVersion, now);
}

int GameServer::Bind() {
    // Port 0 asks for any free port, so the real number is known only from the result. Failure on
    // either path ends as -1.
    _port = _options.port == 0 ? _http.bind_to_any_port(_options.host) : (_http.bind_to_port(_options.host, _options.port) ? _options.port : -1);
    if (_port <= 0) _port = -1;
    return _port;
}

bool GameServer::Listen() { return _http.listen_after_bind(); }

int GameServer::Start() {
    // Binding on the caller's thread lets a failure be returned before a thread exists.
    if (Bind() < 0) return -1;
    _thread = std::thread([this] { Listen(); });
    // stop() before the accept loop runs would leave the thread serving for ever.
    while (!_http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return _port;
}

void GameServer::Stop() {
    // stop() makes Listen return, which is what the join waits for. The join is skipped when Start
    // launched no thread or an earlier Stop has already joined it.
    _http.stop();
    if (_thread.joinable()) _thread.join();
}

}  // namespace Server
