#include "server/storage/Database.h"

#include <random>
#include <stdexcept>

namespace Server {
namespace {

// Each step brings a file from the version before it to its own; a new step is appended, never edited.
constexpr const char* kMigrations[] = {
    R"SQL(
    CREATE TABLE clients (
        app TEXT NOT NULL, client TEXT NOT NULL, first_seen INTEGER NOT NULL,
        PRIMARY KEY (app, client));
    CREATE TABLE sessions (
        id TEXT PRIMARY KEY, app TEXT NOT NULL, client TEXT NOT NULL, version INTEGER NOT NULL,
        platform INTEGER NOT NULL, started INTEGER NOT NULL);
    CREATE INDEX sessions_started ON sessions (started);
    CREATE TABLE records (
        id INTEGER PRIMARY KEY, app TEXT NOT NULL, client TEXT NOT NULL, event TEXT NOT NULL,
        params TEXT NOT NULL, received INTEGER NOT NULL,
        level INTEGER, state TEXT, placement TEXT, ad_type TEXT);
    CREATE INDEX records_event ON records (event, level);
    CREATE TABLE properties (
        app TEXT NOT NULL, client TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
        PRIMARY KEY (app, client, key));
    CREATE TABLE remote_values (key TEXT PRIMARY KEY, value TEXT NOT NULL, updated INTEGER NOT NULL);
    CREATE TABLE level_tables (
        kind TEXT NOT NULL, version INTEGER NOT NULL, csv TEXT NOT NULL, uploaded INTEGER NOT NULL,
        PRIMARY KEY (kind, version));
    )SQL",
};
// Migrate indexes the array up to kSchemaVersion, so a step added without raising that number, or
// the reverse, stops the build.
static_assert(std::size(kMigrations) == Database::kSchemaVersion);

// Builds 32 hex digits from two 64-bit random draws, 16 digits each, lowest four bits first. The
// generator is a shared static with no lock of its own, so callers must hold the database mutex.
std::string NewId() {
    static std::mt19937_64 s_random{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id(32, '0');
    for (int half = 0; half < 2; ++half) {
        std::uint64_t bits = s_random();
        for (int i = 0; i < 16; ++i, bits >>= 4) id[std::size_t(half * 16 + i)] = kHex[bits & 15];
    }
    return id;
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    // SQLite may hand back a handle even when opening fails; it carries the message and still has
    // to be closed.
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string error = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open " + file.string() + ": " + error);
    }
    try {
        sqlite3_busy_timeout(_db, 2000);
        // WAL with NORMAL sync: a commit survives a crash of the server; only a power cut can take
        // the last few, and records arrive far too often to sync the disk for each.
        Exec("PRAGMA journal_mode=WAL");
        Exec("PRAGMA synchronous=NORMAL");
        Exec("PRAGMA foreign_keys=ON");
        Migrate();
    } catch (...) {
        // The destructor doesn't run when the constructor throws, so the same cleanup is done
        // here.
        _statements.clear();
        sqlite3_close(_db);
        throw;
    }
}

Database::~Database() {
    // Statements must be finalized first: sqlite3_close refuses to close a connection that still
    // has some.
    _statements.clear();
    sqlite3_close(_db);
}

void Database::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("SQL failed: " + text);
    }
}

// Runs the steps the file lacks. A new file reads as version 0, so step 0 creates the tables and
// sets the version to 1; a file already at kSchemaVersion skips the loop. It takes no lock, as it
// is called only from the constructor.
void Database::Migrate() {
    Statement read(_db, "PRAGMA user_version");
    read.Step();
    const int version = int(read.Int(0));
    read.Reset();
    if (version > kSchemaVersion)
        throw std::runtime_error("the database was written by a newer server (schema " + std::to_string(version) + ")");
    for (int step = version; step < kSchemaVersion; ++step) {
        Exec("BEGIN");
        try {
            Exec(kMigrations[step]);
            Exec(("PRAGMA user_version=" + std::to_string(step + 1)).c_str());
            Exec("COMMIT");
        } catch (...) {
            Exec("ROLLBACK");
            throw;
        }
    }
}

// Compiles a statement on first use and returns the same one afterwards. The caller must hold the
// mutex and leave the statement reset for its next use. A failed compile leaves the slot empty, so
// the next call tries again.
Statement& Database::Prepared(const char* sql) {
    auto& slot = _statements[sql];
    if (!slot) slot = std::make_unique<Statement>(_db, sql);
    return *slot;
}

std::string Database::StartSession(const std::string& app, const std::string& client, std::int64_t version,
                                   std::int64_t platform, std::int64_t now) {
    std::lock_guard lock(_mutex);
    // An existing client row is left alone, so first_seen keeps the time of the client's first
    // session.
    Prepared("INSERT OR IGNORE INTO clients (app, client, first_seen) VALUES (?, ?, ?)")
        .Bind(1, app).Bind(2, client).Bind(3, now).Run();
    const std::string id = NewId();
    Prepared("INSERT INTO sessions (id, app, client, version, platform, started) VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, id).Bind(2, app).Bind(3, client).Bind(4, version).Bind(5, platform).Bind(6, now).Run();
    return id;
}

// Takes no lock itself: AddRecords does, and the mutex isn't recursive.
void Database::AddRecord(const LogRecord& record, std::int64_t now) { AddRecords({{&record, now}}); }

void Database::AddRecords(const std::vector<std::pair<const LogRecord*, std::int64_t>>& records) {
    std::lock_guard lock(_mutex);
    Exec("BEGIN");
    try {
        // The whole params object is stored as JSON beside the lifted columns, and absent
        // optionals become NULL. Run resets the statement, so the next row can bind it again.
        for (const auto& [r, now] : records)
            Prepared("INSERT INTO records (app, client, event, params, received, level, state, placement, ad_type) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .Bind(1, r->app).Bind(2, r->client).Bind(3, r->event).Bind(4, std::string_view(r->params.dump()))
                .Bind(5, now).BindMaybe(6, r->level).BindMaybe(7, r->state).BindMaybe(8, r->placement)
                .BindMaybe(9, r->adType).Run();
        Exec("COMMIT");
    } catch (...) {
        Exec("ROLLBACK");
        throw;
    }
}

void Database::SetProperties(const std::string& app, const std::string& client,
                             const std::vector<std::pair<std::string, nlohmann::json>>& values) {
    std::lock_guard lock(_mutex);
    Exec("BEGIN");
    try {
        // A key already stored has its value replaced; if a key is listed twice, the later value
        // stays.
        for (const auto& [key, value] : values)
            Prepared("INSERT INTO properties (app, client, key, value) VALUES (?, ?, ?, ?) "
                     "ON CONFLICT (app, client, key) DO UPDATE SET value = excluded.value")
                .Bind(1, app).Bind(2, client).Bind(3, key).Bind(4, value.dump()).Run();
        Exec("COMMIT");
    } catch (...) {
        Exec("ROLLBACK");
        throw;
    }
}

nlohmann::json Database::GetProperties(const std::string& app, const std::string& client,
                                       const std::vector<std::string>& keys) {
    nlohmann::json out = nlohmann::json::object();
    std::lock_guard lock(_mutex);
    Statement& read = Prepared("SELECT value FROM properties WHERE app = ? AND client = ? AND key = ?");
    for (const std::string& key : keys) {
        read.Bind(1, app).Bind(2, client).Bind(3, key);
        // Parsing with exceptions off turns unreadable text into a discarded value instead of a
        // throw, which would skip the Reset below.
        if (read.Step()) out[key] = nlohmann::json::parse(read.Text(0), nullptr, false);
        // SQLite refuses to bind a stepped statement until it is reset. Reset also clears the
        // bindings, so all three are bound again on each pass.
        read.Reset();
    }
    return out;
}

std::map<std::string, std::string> Database::RemoteValues() {
    std::map<std::string, std::string> out;
    std::lock_guard lock(_mutex);
    Statement& read = Prepared("SELECT key, value FROM remote_values ORDER BY key");
    while (read.Step()) out.emplace(read.Text(0), read.Text(1));
    read.Reset();
    return out;
}

void Database::SetRemoteValue(const std::string& key, const std::string& value, std::int64_t now) {
    std::lock_guard lock(_mutex);
    Prepared("INSERT INTO remote_values (key, value, updated) VALUES (?, ?, ?) "
             "ON CONFLICT (key) DO UPDATE SET value = excluded.value, updated = excluded.updated")
        .Bind(1, key).Bind(2, value).Bind(3, now).Run();
}

void Database::DeleteRemoteValue(const std::string& key) {
    std::lock_guard lock(_mutex);
    Prepared("DELETE FROM remote_values WHERE key = ?").Bind(1, key).Run();
}

std::optional<StoredTable> Database::Table(const std::string& kind) {
    std::lock_guard lock(_mutex);
    Statement& read = Prepared("SELECT version, csv FROM level_tables WHERE kind = ? ORDER BY version DESC LIMIT 1");
    read.Bind(1, kind);
    std::optional<StoredTable> out;
    if (read.Step()) out = StoredTable{int(read.Int(0)), read.Text(1)};
    read.Reset();
    return out;
}

int Database::PutTable(const std::string& kind, const std::string& csv, std::int64_t now) {
    std::lock_guard lock(_mutex);
    // MAX over no rows is NULL, which COALESCE turns into 0, so a kind's first upload becomes
    // version 1; after a table seeded at 3 it becomes 4. The lock covers both the read and the
    // insert, so two uploads can't be given the same number.
    Statement& last = Prepared("SELECT COALESCE(MAX(version), 0) FROM level_tables WHERE kind = ?");
    last.Bind(1, kind);
    last.Step();
    const int version = int(last.Int(0)) + 1;
    last.Reset();
    Prepared("INSERT INTO level_tables (kind, version, csv, uploaded) VALUES (?, ?, ?, ?)")
        .Bind(1, kind).Bind(2, std::int64_t(version)).Bind(3, csv).Bind(4, now).Run();
    return version;
}

void Database::SeedTable(const std::string& kind, const std::string& csv, int version, std::int64_t now) {
    std::lock_guard lock(_mutex);
    // Any stored version of the kind, whatever its number, makes the SELECT yield no row, so
    // nothing is inserted. The kind is bound twice, as 1 and 5.
    Prepared("INSERT INTO level_tables (kind, version, csv, uploaded) "
             "SELECT ?, ?, ?, ? WHERE NOT EXISTS (SELECT 1 FROM level_tables WHERE kind = ?)")
        .Bind(1, kind).Bind(2, std::int64_t(version)).Bind(3, csv).Bind(4, now).Bind(5, kind).Run();
}

std::vector<DayRow> Database::Days(int lastDays) {
    std::vector<DayRow> out;
    std::lock_guard lock(_mutex);
    // lastDays counts days that have sessions, not calendar days, newest first. Players are told
    // apart by app and client together, so one client id in two apps is two players. The query
    // returns sessions before new players while DayRow holds them the other way round, so column 3
    // is read before column 2.
    Statement& read = Prepared(
        "SELECT s.day, COUNT(DISTINCT s.client), COUNT(*), "
        "  (SELECT COUNT(*) FROM clients c WHERE date(c.first_seen, 'unixepoch') = s.day) "
        "FROM (SELECT date(started, 'unixepoch') AS day, app || '/' || client AS client FROM sessions) s "
        "GROUP BY s.day ORDER BY s.day DESC LIMIT ?");
    read.Bind(1, std::int64_t(lastDays));
    while (read.Step()) out.push_back({read.Text(0), read.Int(1), read.Int(3), read.Int(2)});
    read.Reset();
    return out;
}

std::vector<FunnelRow> Database::Funnel() {
    std::vector<FunnelRow> out;
    std::lock_guard lock(_mutex);
    // A comparison is 1 or 0 in SQLite, so each SUM counts matches: two PLAY records and one WIN
    // at level 5 give 5, 2, 1, 0. A sum over only NULL states is NULL, which Int reads as 0.
    Statement& read = Prepared(
        "SELECT level, SUM(state = 'PLAY'), SUM(state = 'WIN'), SUM(state = 'LOSE') FROM records "
        "WHERE event = 'log_play' AND level IS NOT NULL GROUP BY level ORDER BY level");
    while (read.Step()) out.push_back({read.Int(0), read.Int(1), read.Int(2), read.Int(3)});
    read.Reset();
    return out;
}

std::vector<AdRow> Database::AdShows() {
    std::vector<AdRow> out;
    std::lock_guard lock(_mutex);
    // The bare numbers name result columns: grouped by placement and type, most shows first, then
    // by placement. COALESCE puts an absent placement or type in the same group as an empty one.
    Statement& read = Prepared(
        "SELECT COALESCE(placement, ''), COALESCE(ad_type, ''), SUM(state = 'SHOW'), SUM(state = 'COMPLETE'), "
        "SUM(state = 'FAIL') FROM records WHERE event = 'log_ads' GROUP BY 1, 2 ORDER BY 3 DESC, 1");
    while (read.Step()) out.push_back({read.Text(0), read.Text(1), read.Int(2), read.Int(3), read.Int(4)});
    read.Reset();
    return out;
}

std::int64_t Database::RecordCount() {
    std::lock_guard lock(_mutex);
    Statement& read = Prepared("SELECT COUNT(*) FROM records");
    // COUNT gives one row even for an empty table, so the result of Step needs no check.
    read.Step();
    const std::int64_t n = read.Int(0);
    read.Reset();
    return n;
}

}  // namespace Server
