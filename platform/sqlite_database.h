#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/settings_store.h"

struct sqlite3;

// A thin hold on SQLite, for the settings store.
namespace doors {

struct SqliteError : std::runtime_error {
    explicit SqliteError(int failure);

    // The others say nothing against the file itself.
    bool IsDamage() const;
    bool IsFailureToWrite() const;

    int code;
};

class Database {
public:
    using Value = SettingsStore::Value;

    // Makes the file if there is none. Each commit is in the log, and on the disk, when it returns.
    static Database OpenForWriting(const std::filesystem::path& file);
    // The file as it stands, with what its log holds, and without writing anything beside it: so it can be read in a
    // full or read-only folder, and a damaged log stays as it is.
    static Database OpenForReading(const std::filesystem::path& file);

    // Runs the whole statement.
    void Execute(const char* sql, const std::vector<Value>& arguments = {});
    // The first column of each row.
    std::vector<Value> Column(const char* sql);
    // The first two columns of each row.
    SettingsStore::Values Pairs(const char* sql);
    // Whether the file that was opened is no longer under its name: renamed, removed, or its folder with it.
    bool HasMoved();

private:
    Database(const std::string& name, int flags);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Handle;
};

}  // namespace doors
