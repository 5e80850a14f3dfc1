#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

// One prepared SQL statement, reused: values are bound by position (never spliced into the SQL text),
// Step walks the rows, Reset readies it for the next use. Not thread-safe; the Database serialises.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindNull(int index);
    // NULL when the value is absent.
    Statement& BindMaybe(int index, const std::optional<std::int64_t>& value) {
        return value ? Bind(index, *value) : BindNull(index);
    }
    Statement& BindMaybe(int index, const std::optional<std::string>& value) {
        return value ? Bind(index, std::string_view(*value)) : BindNull(index);
    }

    // True while a row is ready; throws std::runtime_error on an SQLite error.
    bool Step();
    // Runs to the end, discarding rows, then resets.
    void Run();
    void Reset();

    std::int64_t Int(int column) const { return sqlite3_column_int64(_stmt, column); }
    double Real(int column) const { return sqlite3_column_double(_stmt, column); }
    std::string Text(int column) const;
    bool IsNull(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

}  // namespace Server
