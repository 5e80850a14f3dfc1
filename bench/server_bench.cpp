// The game server under load and the log client's cost to the game.
// - RecordsFrom50Clients: 50 threads, each a kept-alive connection, send log_play records as the game
//   does; records_per_s over the whole run and the p50/p99 latency of one record.
// - SqliteGrowth: records stored straight into a fresh database; the file's bytes per record,
//   extrapolated to MB per million records (the run stores kGrowthRecords).
// - ClientRecordCost: QuorixLog::Log on the main thread with an open session (URL building and handing
//   the GET to the web layer's multi handle), and the frame time the transfers then cost per record.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "engine/web/WebRequest.h"
#include "server/GameServer.h"
#include "server/HttpLib.h"
#include "services/boot/ServiceEndpoint.h"
#include "services/log/QuorixLog.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kClients = 50;
constexpr int kRecordsPerClient = 400;
constexpr int kGrowthRecords = 200'000;
constexpr int kCostFrames = 2000;

fs::path TempDir() {
    std::string pattern = (fs::temp_directory_path() / "mv-server-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return pattern;
}

Server::ServerOptions Options(const fs::path& dir) {
    Server::ServerOptions options;
    options.port = 0;
    options.db = (dir / "bench.db").string();
    return options;
}

void RecordsFrom50Clients(benchmark::State& state) {
    const fs::path dir = TempDir();
    Server::GameServer server(Options(dir));
    const int port = server.Start();
    std::vector<double> latencies;
    double seconds = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> perClient(kClients);
        std::atomic<int> failures = 0;
        const auto start = Clock::now();
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c)
            clients.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", port);
                client.set_keep_alive(true);
                const std::string path = "/log/fizz/benchclient" + std::to_string(c) + "/log_play?level=_i";
                for (int r = 0; r < kRecordsPerClient; ++r) {
                    const auto sent = Clock::now();
                    const auto res = client.Get(path + std::to_string(r % 40 + 1) + "&countPlay=_i" + std::to_string(r) +
                                                "&state=" + (r % 3 ? "WIN" : "PLAY"));
                    if (!res || res->status != 200) ++failures;
                    perClient[std::size_t(c)].push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                }
            });
        for (auto& t : clients) t.join();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        for (auto& list : perClient) latencies.insert(latencies.end(), list.begin(), list.end());
        if (failures) state.SkipWithError("some records were refused");
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["records_per_s"] = double(latencies.size()) / seconds;
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    server.Stop();
    fs::remove_all(dir);
}
BENCHMARK(RecordsFrom50Clients)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void SqliteGrowth(benchmark::State& state) {
    const fs::path dir = TempDir();
    double bytesPerRecord = 0;
    for (auto _ : state) {
        {
            Server::Database db(dir / "growth.db");
            // In groups, as the server's group commit writes them.
            std::vector<Server::LogRecord> group(100);
            std::vector<std::pair<const Server::LogRecord*, std::int64_t>> rows;
            for (int i = 0; i < kGrowthRecords;) {
                rows.clear();
                for (Server::LogRecord& record : group) {
                    record.app = "fizz";
                    record.event = "log_play";
                    record.client = "client" + std::to_string(i % 5000) + "abcdefghijklmnop";
                    record.level = i % 40 + 1;
                    record.state = i % 3 ? "WIN" : "PLAY";
                    record.params = {{"level", *record.level}, {"countPlay", i % 200}, {"state", *record.state}};
                    rows.emplace_back(&record, 1'790'000'000 + i / 100);
                    ++i;
                }
                db.AddRecords(rows);
            }
        }  // closing checkpoints the WAL into the file
        bytesPerRecord = double(fs::file_size(dir / "growth.db")) / kGrowthRecords;
    }
    state.counters["bytes_per_record"] = bytesPerRecord;
    state.counters["MB_per_million"] = bytesPerRecord;  // bytes per record = MB per million records
    state.counters["records_per_s"] = benchmark::Counter(double(kGrowthRecords), benchmark::Counter::kIsRate);
    fs::remove_all(dir);
}
BENCHMARK(SqliteGrowth)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void ClientRecordCost(benchmark::State& state) {
    const fs::path dir = TempDir();
    Engine::Storage::SetPersistentDataPath((dir / "data").string());
    Server::GameServer server(Options(dir));
    const int port = server.Start();
    Quorix::Sdk::ServiceEndpoint::SetOverride("http://127.0.0.1:" + std::to_string(port));
    Quorix::Sdk::QuorixLog::Init();
    while (!Quorix::Sdk::QuorixLog::Instance()->sessionId()) {
        Engine::Engine::Step(1.f / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Quorix::Sdk::KeyValues pairs = {std::string("level"), 12, std::string("countPlay"), 31, std::string("state"),
                                          std::string("WIN")};
    // Frames a millisecond apart, first without records (the baseline), then one record a frame;
    // the difference is what a record costs the frame loop, its transfer included.
    const auto frames = [&](bool withRecord, double& callSeconds) {
        double total = 0;
        for (int f = 0; f < kCostFrames; ++f) {
            const auto before = Clock::now();
            if (withRecord) Quorix::Sdk::QuorixLog::Log("log_play", pairs);
            const auto called = Clock::now();
            Engine::Engine::Step(1.f / 60.f);
            total += std::chrono::duration<double>(Clock::now() - before).count();
            callSeconds += std::chrono::duration<double>(called - before).count();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return total / kCostFrames;
    };
    double callSeconds = 0, unused = 0;
    double baseline = 0, withRecords = 0;
    for (auto _ : state) {
        baseline = frames(false, unused);
        withRecords = frames(true, callSeconds);
    }
    const double records = double(kCostFrames) * double(state.iterations());
    state.counters["log_call_us"] = callSeconds * 1e6 / records;
    state.counters["frame_us_per_record"] = (withRecords - baseline) * 1e6;
    state.counters["frame_us_baseline"] = baseline * 1e6;
    Engine::Engine::Shutdown();
    server.Stop();
    fs::remove_all(dir);
}
BENCHMARK(ClientRecordCost)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
