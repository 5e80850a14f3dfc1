#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/storage/Statement.h"

namespace Server {

// One log record as received: who sent it, its event name and its decoded parameters, with the
// few parameters the dashboard groups by lifted into their own columns.
struct LogRecord {
    std::string app;
    std::string client;
    std::string event;
    nlohmann::json params = nlohmann::json::object();
    std::optional<std::int64_t> level;
    std::optional<std::string> state;
    std::optional<std::string> placement;
    std::optional<std::string> adType;
};

struct StoredTable {
    int version = 0;
    std::string csv;
};

struct DayRow {
    std::string day;
    std::int64_t players = 0;     // distinct clients that opened a session that day
    std::int64_t newPlayers = 0;  // clients seen for the first time that day
    std::int64_t sessions = 0;
};

struct FunnelRow {
    std::int64_t level = 0;
    std::int64_t plays = 0, wins = 0, losses = 0;
};

struct AdRow {
    std::string placement, type;
    std::int64_t shows = 0, completes = 0, fails = 0;
};

// The server's one SQLite file: sessions, log records, client properties, remote values and tables.
// The schema is created on the first open and migrated by its version number on later ones. Every
// statement is prepared once with bound parameters. One connection, used by one thread at a time.
class Database {
public:
    static constexpr int kSchemaVersion = 1;

    // Throws std::runtime_error when the file cannot be opened or migrated.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // A new session id for the client (recorded on first sight).
    std::string StartSession(const std::string& app, const std::string& client, std::int64_t version,
                             std::int64_t platform, std::int64_t now);
    void AddRecord(const LogRecord& record, std::int64_t now);
    // All in one transaction (each with its receive time).
    void AddRecords(const std::vector<std::pair<const LogRecord*, std::int64_t>>& records);
    // Each value is stored as JSON text.
    void SetProperties(const std::string& app, const std::string& client,
                       const std::vector<std::pair<std::string, nlohmann::json>>& values);
    // The stored values of `keys`; keys never set are left out.
    nlohmann::json GetProperties(const std::string& app, const std::string& client,
                                 const std::vector<std::string>& keys);

    std::map<std::string, std::string> RemoteValues();
    void SetRemoteValue(const std::string& key, const std::string& value, std::int64_t now);
    void DeleteRemoteValue(const std::string& key);

    std::optional<StoredTable> Table(const std::string& kind);
    // Stores `csv` as the next version of the table and returns that version.
    int PutTable(const std::string& kind, const std::string& csv, std::int64_t now);
    // Stores the table at `version` only when none is stored yet.
    void SeedTable(const std::string& kind, const std::string& csv, int version, std::int64_t now);

    std::vector<DayRow> Days(int lastDays);
    std::vector<FunnelRow> Funnel();
    std::vector<AdRow> AdShows();
    std::int64_t RecordCount();

private:
    void Exec(const char* sql);
    void Migrate();
    Statement& Prepared(const char* sql);

    sqlite3* _db = nullptr;
    std::mutex _mutex;
    // Keyed by the SQL text's address: every statement is a literal in Database.cpp.
    std::map<const char*, std::unique_ptr<Statement>> _statements;
};

}  // namespace Server
