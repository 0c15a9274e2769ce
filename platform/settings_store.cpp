#include "platform/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/folder_lock.h"
#include "platform/log.h"
#include "platform/log_check.h"
#include "platform/sqlite_database.h"

namespace doors {
namespace fs = std::filesystem;
namespace {

// How many commits go by, while saving fails, before it is tried again with no change: five seconds of play.
constexpr int kCommitsBetweenTries = 300;
// The row that holds the check of all the others. No key of the game is empty.
const std::string kCheckKey;

// FNV-1a over every key and value with its type: enough to catch any damage short of a deliberate one.
std::string CheckOf(const SettingsStore::Values& values) {
    uint64_t hash = 14695981039346656037u;
    auto add = [&hash](std::string_view bytes) {
        for (unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211u;
    };
    auto addText = [&add](std::string_view text) {
        add(fmt::format("{}:", text.size()));
        add(text);
    };
    for (const auto& [key, value] : values) {
        addText(key);
        if (const int* number = std::get_if<int>(&value)) add(fmt::format("i{};", *number));
        if (const float* number = std::get_if<float>(&value)) add(fmt::format("f{:a};", *number));
        if (const auto* text = std::get_if<std::string>(&value)) addText(*text);
    }
    return fmt::format("{:016x}", hash);
}

// What a store file holds, and whether it can be trusted.
struct Contents {
    SettingsStore::Values rows;
    // The rows match the check that was written with them.
    bool checked = false;
    // What is wrong with the file; empty if nothing is.
    std::string damage;
};

// Writes nothing. Throws SqliteError for a failure that says nothing against the file.
Contents Inspect(const fs::path& file) {
    Contents found;
    std::error_code unknown;
    if (!fs::exists(file, unknown)) return found;
    found.damage = FindLostCommits(file.string() + "-wal");
    try {
        Database database = Database::OpenForReading(file);
        if (auto result = database.Column("PRAGMA quick_check(1)"); result != std::vector<Database::Value>{"ok"}) {
            const auto* text = result.empty() ? nullptr : std::get_if<std::string>(&result[0]);
            std::string finding = text ? *text : "nothing";
            std::ranges::replace(finding, '\n', ' ');
            found.damage = "its own check finds " + finding;
        }
        // A first launch on a full disk leaves a file with no table.
        if (!database.Column("SELECT name FROM sqlite_schema WHERE name = 'settings'").empty())
            found.rows = database.Pairs("SELECT key, value FROM settings");
    } catch (const SqliteError& error) {
        if (!error.IsDamage()) throw;
        found.damage = error.what();
    }
    if (auto check = found.rows.extract(kCheckKey)) {
        found.checked = check.mapped() == SettingsStore::Value(CheckOf(found.rows));
        if (!found.checked && found.damage.empty()) found.damage = "its rows do not match their check";
    }
    return found;
}

// A copy that cannot be read now is no copy.
Contents InspectCopy(const fs::path& file) try { return Inspect(file); } catch (const SqliteError&) {
    return {};
}

// The file's data on the disk, and its name in the folder.
bool SyncFile(const fs::path& file) {
    int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    bool synced = handle >= 0 && fsync(handle) == 0;
    if (handle >= 0) close(handle);
    return synced;
}

class SqliteStore : public SettingsStore {
public:
    SqliteStore(const fs::path& file, std::shared_ptr<FolderLock> lock)
        : m_File(fs::absolute(file)), m_GoodCopy(m_File.string() + ".good"), m_Lock(std::move(lock)) {
        try {
            Contents found = Inspect(m_File);
            // A store that is missing was removed on purpose; one that is empty beside a good copy has lost all.
            std::error_code unknown;
            if (found.damage.empty() && found.rows.empty() && fs::exists(m_File, unknown) &&
                InspectCopy(m_GoodCopy).checked)
                found.damage = "it has lost all that it held";
            found.damage.empty() ? Load(std::move(found.rows)) : Recover(std::move(found));
        } catch (const SqliteError& error) {
            LogError("Cannot read the saved game {}: {}", m_File.string(), error.what());
            std::error_code unknown;
            m_Unread = fs::exists(m_File, unknown);
        }
    }

private:
    void Load(Values rows) {
        m_Values = std::move(rows);
        if (!OpenOrLog()) return;
        // Once it is known to be sound, it is also the last good copy.
        WriteGoodCopy();
    }

    // The last good state is what the damaged file held before its damage, or else the last good copy.
    void Recover(Contents damaged) {
        LogError("The saved game {} is damaged: {}", m_File.string(), damaged.damage);
        Contents copy = damaged.checked ? Contents() : InspectCopy(m_GoodCopy);
        m_Opening = damaged.checked || copy.checked ? Opening::Restored : Opening::Afresh;
        m_Values = damaged.checked ? std::move(damaged.rows) : copy.checked ? std::move(copy.rows) : Values();
        if (!SetAside()) {
            m_Unread = true;
            return;
        }
        LogWarning("{}", m_Opening == Opening::Restored ? "The last good state is restored" : "The game starts afresh");
        // It is written at once, for the damaged file is no longer in its place; and if that fails, again soon.
        if (!OpenOrLog() || !Write(m_Values)) Flush();
    }

    // A file that cannot be written now may be tried again at the next commit.
    bool OpenOrLog() try {
        Open();
        return true;
    } catch (const SqliteError& error) {
        if (!error.IsFailureToWrite()) throw;
        LogError("Cannot open the saved game {} for writing: {}", m_File.string(), error.what());
        m_Database.reset();
        return false;
    }

    void Open() {
        std::error_code ignored;
        fs::create_directories(m_File.parent_path(), ignored);
        m_Database = std::make_unique<Database>(Database::OpenForWriting(m_File));
        m_Database->Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        m_Kept = m_Database->Pairs("SELECT key, value FROM settings");
        // A store of an earlier edition has no check until it is given one here.
        if (auto check = m_Kept.extract(kCheckKey); !check || check.mapped() != Value(CheckOf(m_Kept)))
            m_Database->Execute("INSERT OR REPLACE INTO settings VALUES (?, ?)", {kCheckKey, CheckOf(m_Kept)});
    }

    // Closing may remove the log, which belongs with the file, so the files move first. False if they cannot.
    bool SetAside() const {
        std::error_code error;
        std::string name;
        int number = 0;
        do name = fmt::format("{}.damaged-{}", m_File.string(), ++number);
        while (fs::exists(name, error));
        fs::rename(m_File, name, error);
        if (error) {
            LogError("It cannot be set aside, so nothing is saved: {}", error.message());
            return false;
        }
        for (const char* suffix : {"-wal", "-shm"}) fs::rename(m_File.string() + suffix, name + suffix, error);
        LogWarning("It is kept as {}", name);
        return true;
    }

    bool Write(const Values& values) override {
        if (m_Unread) {
            if (!IsFailing()) LogError("Not saving: that would overwrite {}, which could not be read", m_File.string());
            return false;
        }
        // Else it would go on writing a file that nobody can find again.
        if (m_Database && m_Database->HasMoved()) {
            LogWarning("The saved game {} has gone from its place, and is written there anew", m_File.string());
            m_Database.reset();
        }
        if (m_Database && values == m_Kept) return true;
        try {
            if (!m_Database) Open();
            WriteChanges(values);
            m_Kept = values;
            return true;
        } catch (const SqliteError& error) {
            if (!IsFailing()) LogError("Cannot save to {}: {}", m_File.string(), error.what());
            // Closing rolls back, and the next try reads what the file really holds.
            m_Database.reset();
            return false;
        }
    }

    void WriteChanges(const Values& values) {
        m_Database->Execute("BEGIN IMMEDIATE");
        for (const auto& [key, value] : m_Kept)
            if (!values.contains(key)) m_Database->Execute("DELETE FROM settings WHERE key = ?", {key});
        for (const auto& [key, value] : values)
            if (auto kept = m_Kept.find(key); kept == m_Kept.end() || kept->second != value)
                m_Database->Execute("INSERT OR REPLACE INTO settings VALUES (?, ?)", {key, value});
        m_Database->Execute("INSERT OR REPLACE INTO settings VALUES (?, ?)", {kCheckKey, CheckOf(values)});
        m_Database->Execute("COMMIT");
    }

    // Empties the log into the file, and copies the file. The copy replaces the last one only once it is known to
    // hold all that the store does.
    void WriteGoodCopy() override {
        if (!m_Database || m_Kept.empty()) return;
        const fs::path part = m_GoodCopy.string() + ".part";
        std::error_code error;
        try {
            m_Database->Execute("PRAGMA wal_checkpoint(TRUNCATE)");
            fs::remove(part, error);
            m_Database->Execute("VACUUM INTO ?", {part.string()});
            Contents copy = Inspect(part);
            if (!copy.checked || copy.rows != m_Kept || !SyncFile(part))
                throw std::runtime_error("the copy does not hold what the game does");
            fs::rename(part, m_GoodCopy);
            SyncFile(m_File.parent_path());
        } catch (const std::exception& failure) {
            LogWarning("Cannot keep a copy of the saved game: {}", failure.what());
        }
        fs::remove(part, error);
    }

    fs::path m_File, m_GoodCopy;
    // Held for as long as the store is open.
    std::shared_ptr<FolderLock> m_Lock;
    std::unique_ptr<Database> m_Database;
    // What the file holds.
    Values m_Kept;
    bool m_Unread = false;
};

}  // namespace

void SettingsStore::Commit() {
    bool retry = m_Failing && ++m_CommitsSinceTry % kCommitsBetweenTries == 0;
    if (std::exchange(m_Flushed, false) || retry) {
        bool written = Write(m_Values);
        if (written && m_Failing) LogInfo("The saved game is written again");
        m_Failing = !written;
        m_CommitsSinceTry = 0;
        m_Commits += written;
    }
    if (!m_Failing && std::exchange(m_GoodCopyDue, false)) WriteGoodCopy();
}

void LogDamagedValue(std::string_view key) {
    LogWarning("The saved value {} is damaged; what cannot be read of it takes its default", key);
}

std::unique_ptr<SettingsStore> OpenSettingsStore(const fs::path& dataFolder) {
    auto lock = FolderLock::Take(dataFolder);
    return std::make_unique<SqliteStore>(dataFolder / "save.sqlite", std::move(lock));
}

}  // namespace doors
