/*
 * Runs SQL for the settings store and turns SQLite's result codes into exceptions. Execute, Column
 * and Pairs each prepare a statement, step it to its end and finalize it, even when an error is
 * thrown midway. The two ways of opening set up the connection before handing it out: one for
 * lasting commits, the other for looking without a trace.
 */
#include "platform/sqlite_database.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace doors {
namespace fs = std::filesystem;
namespace {

// How many pages the log may hold before a commit moves them into the file.
constexpr int kLogPages = 16;

int Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(result);
    return result;
}

class Statement {
public:
    // The arguments must outlive the statement.
    Statement(sqlite3* database, const char* sql, const std::vector<Database::Value>& arguments) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        m_Handle.reset(prepared);
        // SQLite numbers its parameters from 1, hence the index + 1.
        for (int index = 0; index < std::ssize(arguments); ++index)
            Check(std::visit([&](const auto& held) { return Bind(index + 1, held); }, arguments[index]));
    }

    // True while there is a row.
    bool Step() { return Check(sqlite3_step(m_Handle.get())) == SQLITE_ROW; }

    Database::Value Value(int column) const {
        sqlite3_stmt* row = m_Handle.get();
        int type = sqlite3_column_type(row, column);
        if (type == SQLITE_INTEGER) return sqlite3_column_int(row, column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
        // The text is asked for before its length, since asking may convert the value, and the
        // length is that of the result. A NULL gives a null pointer, and so an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(m_Handle.get(), index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(m_Handle.get(), index, value); }
    int Bind(int index, const std::string& value) {
        // SQLITE_STATIC means that SQLite keeps the pointer and copies nothing.
        return sqlite3_bind_text(m_Handle.get(), index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_Handle{nullptr, sqlite3_finalize};
};

}  // namespace

SqliteError::SqliteError(int failure) : std::runtime_error(sqlite3_errstr(failure)), code(failure) {}

// SQLITE_ERROR counts as damage because the store's own SQL fails with it when a table lacks the
// expected columns.
bool SqliteError::IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

// Extended codes are off by default, so a failed write or sync arrives here as plain SQLITE_IOERR.
bool SqliteError::IsFailureToWrite() const {
    return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY || code == SQLITE_CANTOPEN;
}

Database::Database(const std::string& name, int flags) : m_Handle(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite may give a handle even when opening fails, and it must still be closed, so it is
    // owned before the result is checked.
    m_Handle.reset(opened);
    Check(result);
}

Database Database::OpenForWriting(const fs::path& file) {
    Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(database.m_Handle.get(), 250);
    database.Execute("PRAGMA journal_mode = WAL");
    // In WAL mode, NORMAL would not sync the log at each commit, and a power cut could lose the
    // latest ones.
    database.Execute("PRAGMA synchronous = FULL");
    database.Execute(fmt::format("PRAGMA wal_autocheckpoint = {}", kLogPages).c_str());
    return database;
}

// Without locks, SQLite keeps the log's index in memory; and where there is no log, "immutable" stops it from making
// one.
Database Database::OpenForReading(const fs::path& file) {
    std::error_code unknown;
    bool hasLog = fs::exists(file.string() + "-wal", unknown);
    std::string uri = "file:";
    // Every byte is escaped, so that a "?", "#" or "%" in the path is not read as part of the
    // URI's syntax: "/a?" becomes "%2f%61%3f".
    for (unsigned char letter : file.string()) uri += fmt::format("%{:02x}", letter);
    Database database(uri + (hasLog ? "?vfs=unix-none" : "?immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    // Otherwise closing the last connection could move the log into the file and delete it.
    sqlite3_db_config(database.m_Handle.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // This must precede the first read, which is when the log's index is made.
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

void Database::Execute(const char* sql, const std::vector<Value>& arguments) {
    for (Statement statement(m_Handle.get(), sql, arguments); statement.Step();) {
    }
}

std::vector<Database::Value> Database::Column(const char* sql) {
    std::vector<Value> column;
    for (Statement statement(m_Handle.get(), sql, {}); statement.Step();) column.push_back(statement.Value(0));
    return column;
}

SettingsStore::Values Database::Pairs(const char* sql) {
    SettingsStore::Values pairs;
    for (Statement statement(m_Handle.get(), sql, {}); statement.Step();) {
        Value key = statement.Value(0);
        // Rows whose key is not text are left out.
        if (const auto* text = std::get_if<std::string>(&key)) pairs[*text] = statement.Value(1);
    }
    return pairs;
}

// If SQLite cannot tell, the file counts as not moved.
bool Database::HasMoved() {
    int moved = 0;
    return sqlite3_file_control(m_Handle.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved;
}

}  // namespace doors
