#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/folder_lock.h"

namespace doors {

// For whoever reads a value that the game cannot have written.
void LogDamagedValue(std::string_view key);

// The key-value store that holds all progress and player settings. Reads and writes go to memory; Flush asks for
// them to be kept, and Commit, which the engine calls once a frame, keeps all of them in one transaction.
// This base class keeps nothing beyond the run.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    // What was found on opening: a sound store, or a damaged one that was set aside and replaced by the last good
    // state, or by nothing.
    enum class Opening { Sound, Restored, Afresh };

    virtual ~SettingsStore() = default;

    bool Has(std::string_view key) const { return m_Values.contains(key); }
    // A value of another type is logged, and counts as missing.
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const { return Get(key, fallback); }
    const Values& All() const { return m_Values; }

    void Set(std::string_view key, Value value) { m_Values[std::string(key)] = std::move(value); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Delete(std::string_view key) { m_Values.erase(std::string(key)); }

    void Flush() { m_Flushed = true; }
    // After a failure the values stay in memory, and all of them are tried again at the next flush, and now and then
    // until one succeeds.
    void Commit();
    int CommitCount() const { return m_Commits; }
    // From a commit that fails until one succeeds.
    bool IsFailing() const { return m_Failing; }
    Opening HowOpened() const { return m_Opening; }
    // For a quiet moment, such as a return to the title: after the next commit, the store keeps what it holds then as
    // its last good copy.
    void KeepGoodCopy() { m_GoodCopyDue = true; }

protected:
    // Makes the lasting copy equal to `values`, whole or not at all.
    virtual bool Write(const Values& /*values*/) { return true; }
    virtual void WriteGoodCopy() {}

    Values m_Values;
    Opening m_Opening = Opening::Sound;

private:
    template <class T>
    T Get(std::string_view key, const T& fallback) const {
        auto found = m_Values.find(key);
        if (found == m_Values.end()) return fallback;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        LogDamagedValue(key);
        return fallback;
    }

    bool m_Flushed = false, m_Failing = false, m_GoodCopyDue = false;
    int m_Commits = 0, m_CommitsSinceTry = 0;
};

// Opens the store in the data folder, which it holds for this process: throws FolderInUse if another has it.
// A damaged store is set aside under another name, and the last good state that can be found takes its place.
std::unique_ptr<SettingsStore> OpenSettingsStore(const std::filesystem::path& dataFolder);

}  // namespace doors
