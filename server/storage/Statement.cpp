/*
 * Wraps one SQLite statement for repeated use. Run and a failing Step reset the statement
 * themselves; a caller that walks rows with Step must call Reset when done, before binding again.
 */
#include "server/storage/Statement.h"

#include <stdexcept>

namespace Server {

Statement::Statement(sqlite3* db, std::string_view sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &_stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error("SQL prepare failed: " + std::string(sqlite3_errmsg(db)));
}

Statement::~Statement() { sqlite3_finalize(_stmt); }

Statement& Statement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(_stmt, index, value);
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    sqlite3_bind_double(_stmt, index, value);
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may be gone before Step.
    sqlite3_bind_text(_stmt, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::BindNull(int index) {
    sqlite3_bind_null(_stmt, index);
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Copied before Reset, as later calls on the connection may replace the message.
    const std::string error = sqlite3_errmsg(_db);
    Reset();
    throw std::runtime_error("SQL step failed: " + error);
}

void Statement::Run() {
    while (Step()) {
    }
    Reset();
}

void Statement::Reset() {
    sqlite3_reset(_stmt);
    // sqlite3_reset alone keeps the bound values, which would carry over into the next use.
    sqlite3_clear_bindings(_stmt);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    // The byte count keeps text with embedded NULs whole; a NULL column comes back as an empty
    // string.
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(_stmt, column))) : std::string();
}

}  // namespace Server
