#include "platform/settings_store.h"

#include <sqlite3.h>

#include "platform/log.h"

namespace doors {
namespace fs = std::filesystem;
namespace {

struct SqliteError : std::runtime_error {
    explicit SqliteError(int failure) : std::runtime_error(sqlite3_errstr(failure)), code(failure) {}

    // The others say nothing against the file itself.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    bool IsFailureToWrite() const {
        return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY || code == SQLITE_CANTOPEN;
    }

    int code;
};

int Check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(result);
    return result;
}

class Statement {
public:
    // The arguments must outlive the statement.
    template <class... Args>
    Statement(sqlite3* database, const char* sql, const Args&... arguments) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        m_Handle.reset(prepared);
        [[maybe_unused]] int index = 0;
        (Check(Bind(++index, arguments)), ...);
    }

    // True while there is a row.
    bool Step() { return Check(sqlite3_step(m_Handle.get())) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Handle.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(m_Handle.get(), column)) : "";
    }
    SettingsStore::Value Value(int column) const {
        int type = sqlite3_column_type(m_Handle.get(), column);
        if (type == SQLITE_INTEGER) return sqlite3_column_int(m_Handle.get(), column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(m_Handle.get(), column));
        return Text(column);
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(m_Handle.get(), index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(m_Handle.get(), index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text(m_Handle.get(), index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    int Bind(int index, const SettingsStore::Value& value) {
        return std::visit([&](const auto& held) { return Bind(index, held); }, value);
    }

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_Handle{nullptr, sqlite3_finalize};
};

class SqliteStore : public SettingsStore {
public:
    explicit SqliteStore(fs::path file) : m_File(std::move(file)) {
        try {
            Load();
        } catch (const SqliteError& error) {
            LogError("Cannot read the saved game {}: {}", m_File.string(), error.what());
            // Closing may remove the log, which belongs with the file, so the files move first.
            if (error.IsDamage()) SetAside();
            m_Database.reset();
            std::error_code unknown;
            m_Unread = fs::exists(m_File, unknown);
        }
    }

private:
    void Load() try {
        Open();
        m_Values = m_Kept;
    } catch (const SqliteError& error) {
        if (!error.IsFailureToWrite()) throw;
        LogError("Cannot open the saved game {} for writing: {}", m_File.string(), error.what());
        if (std::error_code unknown; fs::exists(m_File, unknown)) m_Values = ReadWithoutWriting();
        m_Database.reset();
    }

    void Connect(const std::string& name, int flags) {
        sqlite3* opened = nullptr;
        m_Database.reset();
        int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        m_Database.reset(opened);
        Check(result);
    }

    void Open() {
        std::error_code ignored;
        fs::create_directories(m_File.parent_path(), ignored);
        Connect(m_File, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3_busy_timeout(m_Database.get(), 250);
        Execute("PRAGMA journal_mode = WAL");
        Execute("PRAGMA synchronous = FULL");
        Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        m_Kept = ReadRows();
    }

    // Even reading makes files beside the store, which a full or read-only folder refuses. Without locks, SQLite keeps
    // the log's index in memory; and where there is no log, "immutable" stops it from making one.
    Values ReadWithoutWriting() {
        std::error_code unknown;
        bool hasLog = fs::exists(m_File.string() + "-wal", unknown);
        std::string uri = "file:";
        for (unsigned char letter : m_File.string()) uri += fmt::format("%{:02x}", letter);
        Connect(uri + (hasLog ? "?vfs=unix-none" : "?immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        sqlite3_db_config(m_Database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Execute("PRAGMA locking_mode = EXCLUSIVE");
        // A first launch on a full disk leaves a file with no table.
        bool hasTable = Statement(m_Database.get(), "SELECT name FROM sqlite_schema").Step();
        return hasTable ? ReadRows() : Values();
    }

    Values ReadRows() const {
        Values rows;
        for (Statement row(m_Database.get(), "SELECT key, value FROM settings"); row.Step();)
            rows[row.Text(0)] = row.Value(1);
        return rows;
    }

    void SetAside() const {
        std::error_code error;
        std::string name;
        int number = 0;
        do name = fmt::format("{}.damaged-{}", m_File.string(), ++number);
        while (fs::exists(name, error));
        fs::rename(m_File, name, error);
        if (error) return;
        for (const char* suffix : {"-wal", "-shm"}) fs::rename(m_File.string() + suffix, name + suffix, error);
        LogWarning("It is kept as {}, and the game starts afresh", name);
    }

    bool Write(const Values& values) override {
        if (m_Unread) {
            LogError("Not saving: that would overwrite {}, which could not be read", m_File.string());
            return false;
        }
        if (m_Database && values == m_Kept) return true;
        try {
            if (!m_Database) Open();
            WriteChanges(values);
            m_Kept = values;
            return true;
        } catch (const SqliteError& error) {
            LogError("Cannot save to {}: {}", m_File.string(), error.what());
            // Closing rolls back, and the next try reads what the file really holds.
            m_Database.reset();
            return false;
        }
    }

    void WriteChanges(const Values& values) {
        Execute("BEGIN IMMEDIATE");
        for (const auto& [key, value] : m_Kept)
            if (!values.contains(key)) Execute("DELETE FROM settings WHERE key = ?", key);
        for (const auto& [key, value] : values)
            if (auto kept = m_Kept.find(key); kept == m_Kept.end() || kept->second != value)
                Execute("INSERT OR REPLACE INTO settings VALUES (?, ?)", key, value);
        Execute("COMMIT");
    }

    void Execute(const char* sql, const auto&... arguments) { Statement(m_Database.get(), sql, arguments...).Step(); }

    fs::path m_File;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database{nullptr, sqlite3_close};
    // What the file holds.
    Values m_Kept;
    bool m_Unread = false;
};

}  // namespace

void LogDamagedValue(std::string_view key) {
    LogWarning("The saved value {} is damaged; what cannot be read of it takes its default", key);
}

std::unique_ptr<SettingsStore> OpenSettingsStore(const fs::path& dataFolder) {
    return std::make_unique<SqliteStore>(dataFolder / "save.sqlite");
}

}  // namespace doors
