/*
 * Checks that typed settings survive in an SQLite file with a write-ahead log, and what happens
 * when writing, reading or the file itself fails. A value goes from a setter through Flush to
 * Commit, and a second store opened on the same folder shows what has reached the disk. A damaged
 * file is set aside under a numbered name and the last good copy takes its place. DamagedStore
 * prepares folders as a kill and a clean end leave them, for the later tests to spoil and reopen.
 */
#include "platform/settings_store.h"

#include <gmock/gmock.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/files.h"
#include "platform/sqlite_database.h"
#include "support/bad_disk.h"

namespace doors {
namespace {

namespace fs = std::filesystem;
using Values = SettingsStore::Values;
using Opening = SettingsStore::Opening;

class SettingsStoreTest : public testing::Test {
protected:
    std::unique_ptr<SettingsStore> Open() const { return OpenSettingsStore(folder.Path()); }
    // Both steps are needed, in this order: what is flushed but not committed is not seen by
    // another store.
    static void Save(SettingsStore& store) {
        store.Flush();
        store.Commit();
    }

    TemporaryFolder folder;
};

TEST_F(SettingsStoreTest, KeepsTypesChangesAndDeletionsOnceCommitted) {
    auto store = Open();
    store->SetInt("changed", 1);
    store->SetInt("deleted", 2);
    store->SetFloat("volume", 1);
    // The quote and comment marks would break a statement built by pasting in the key. The value
    // must come back as text, not as the number 10.
    store->SetString("flags'; --", "0010");
    Save(*store);
    // Changes the type along with the value: the integer 1 becomes a float under the same key.
    store->SetFloat("changed", 0.3f);
    store->Delete("deleted");
    Save(*store);
    store->SetInt("flushed but not committed", 1);
    store->Flush();

    EXPECT_EQ(Open()->All(), (Values{{"changed", 0.3f}, {"volume", 1.f}, {"flags'; --", "0010"}}));
}

TEST_F(SettingsStoreTest, AWriteThatFailsKeepsNothingAndIsTriedAgainAtTheNextFlush) {
    auto store = Open();
    store->SetInt("event", 1);
    Save(*store);
    {
        // The item is longer than the limit given here, so the write fails midway. The small
        // change to "event" belongs to the same write and must not be kept without it.
        FullDisk full(100'000);
        store->SetInt("event", 2);
        store->SetString("item", std::string(200'000, '1'));
        Save(*store);
    }
    EXPECT_EQ(store->CommitCount(), 1);
    EXPECT_EQ(Open()->All(), (Values{{"event", 1}}));

    // Nothing is set again, so this succeeds only if the failed changes are still waiting in
    // memory.
    Save(*store);

    EXPECT_EQ(store->GetInt("event"), 2);
    EXPECT_EQ(Open()->All(), store->All());
}

TEST_F(SettingsStoreTest, AFolderRemovedWhileTheStoreIsOpenIsMadeAgainWithAllThatItHeld) {
    auto store = Open();
    store->SetInt("before", 1);
    Save(*store);
    // "before" is already saved and unchanged, so writing only pending changes would lose it.
    fs::remove_all(folder.Path());
    store->SetInt("after", 2);
    Save(*store);
    EXPECT_EQ(Open()->All(), (Values{{"after", 2}, {"before", 1}}));
}

TEST_F(SettingsStoreTest, EachDamagedStoreIsSetAsideAndTheLastGoodStateTakesItsPlace) {
    // The first round has no good copy and starts empty; the second gets back the value saved in
    // the first. The damage texts differ, to show that the second file set aside does not replace
    // the first.
    for (std::string number : {"1", "2"}) {
        std::string damage = "not a database, number " + number;
        std::ofstream(folder.Path() / "save.sqlite") << damage;

        auto store = Open();
        EXPECT_EQ(store->HowOpened(), number == "1" ? Opening::Afresh : Opening::Restored);
        EXPECT_EQ(store->All(), number == "1" ? Values() : (Values{{"fresh", 1}}));
        store->SetInt("fresh", 1);
        Save(*store);

        EXPECT_EQ(Open()->GetInt("fresh"), 1);
        EXPECT_EQ(ReadFile(folder.Path() / ("save.sqlite.damaged-" + number)),
                  std::vector<uint8_t>(damage.begin(), damage.end()));
    }
}

TEST_F(SettingsStoreTest, ASoundStoreThatCannotBeReadNowIsNeitherMovedNorOverwritten) {
    auto store = Open();
    store->SetInt("cleared", 21);
    Save(*store);
    // The store must be closed, so that the next opening really has to read the file.
    store.reset();
    {
        Forbidden unreadable(folder.Path() / "save.sqlite", std::filesystem::perms::all);
        store = Open();
    }
    ASSERT_FALSE(store->Has("cleared"));
    // This zero stands for a game that believes it has no progress; on disk it would wipe out the
    // 21.
    store->SetInt("cleared", 0);
    Save(*store);

    EXPECT_EQ(Open()->GetInt("cleared"), 21);
}

TEST_F(SettingsStoreTest, IsHeldByOneProcessUntilItEndsHoweverItEnds) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    if (holder == 0) {
        // Ends the child with its parent, so a test that stops early leaves no process holding the
        // folder.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        auto store = Open();
        [[maybe_unused]] auto written = write(ready[1], "!", 1);
        pause();
    }
    char mark;
    // Waits for the child's byte, which it writes only after opening the store; an earlier attempt
    // could win the folder itself.
    ASSERT_EQ(read(ready[0], &mark, 1), 1);
    EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<FolderInUse>(testing::HasSubstr("in use by another game")));
    // A killed process runs no destructor, so the hold must lapse with the process. The wait below
    // makes sure that it has ended.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    auto store = Open();
    // The same process may open the folder twice, which the other tests rely on.
    EXPECT_NO_THROW(Open());
}

// The last good copy, then two commits in the log, as a kill leaves them; and the same after a clean end.
class DamagedStore : public SettingsStoreTest {
protected:
    DamagedStore() {
        auto store = Open();
        store->SetString("EventInfoR102", "0110");
        store->SetInt("VersionNo", 100);
        Save(*store);
        // The good copy is taken at "0110", before the values "0111" and "1111" that follow, so
        // each state can be told by its string.
        store->KeepGoodCopy();
        store->Commit();
        good = store->All();
        store->SetString("EventInfoR102", "0111");
        Save(*store);
        first = store->All();
        store->SetString("EventInfoR102", "1111");
        Save(*store);
        // Copied while the store is open, since closing it leaves no log behind.
        fs::copy(folder.Path(), killed.Path());
        store.reset();
        fs::copy(folder.Path(), ended.Path());
    }

    void PutBack(const TemporaryFolder& state) const {
        // Clears the folder first, or files set aside and logs from the previous case would
        // remain.
        fs::remove_all(folder.Path());
        fs::copy(state.Path(), folder.Path());
    }

    const fs::path file = folder.Path() / "save.sqlite", log = file.string() + "-wal";
    TemporaryFolder killed, ended;
    Values good, first;
};

TEST_F(DamagedStore, IsFoundWhereverItLiesAndTheLastGoodStateTakesItsPlace) {
    using Bytes = std::vector<uint8_t>;
    // A log frame is a 24-byte header and a 4,096-byte page, after a log header of 32 bytes.
    // Offset 32 + 24 + 100 thus lies in the first page, 32 + 5 in the first frame's header and 17
    // in the log's own.
    constexpr size_t kFrame = 24 + 4096;
    // Turns the E of the key into a D. The file remains well formed for SQLite, so the damage
    // shows only in a check of the contents.
    auto flipKey = [](Bytes& bytes) {
        const std::string key = "EventInfoR102";
        auto found = std::search(bytes.begin(), bytes.end(), key.begin(), key.end());
        ASSERT_NE(found, bytes.end());
        *found ^= 1;
    };
    const struct {
        const char* what;
        const TemporaryFolder& state;
        std::function<void(Bytes& store, Bytes& log)> damage;
    } cases[] = {
        {"cut to nothing", ended, [](Bytes& store, Bytes&) { store.clear(); }},
        {"cut to a byte", ended, [](Bytes& store, Bytes&) { store.resize(1); }},
        {"cut to 5,000 bytes", ended, [](Bytes& store, Bytes&) { store.resize(5000); }},
        {"a byte of a key flipped", ended, [&](Bytes& store, Bytes&) { flipKey(store); }},
        {"a byte of the log's first frame flipped", killed, [](Bytes&, Bytes& log) { log.at(32 + 24 + 100) ^= 1; }},
        {"a byte of the log's first frame's header flipped", killed, [](Bytes&, Bytes& log) { log.at(32 + 5) ^= 1; }},
        {"a byte of the log's header flipped", killed, [](Bytes&, Bytes& log) { log.at(17) ^= 1; }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        PutBack(each.state);
        Bytes store = ReadFile(file).value(), written = ReadFile(log).value_or(Bytes());
        // Two commits of one frame each give 32 + 2 * 4,120 = 8,272 bytes; a clean end gives no
        // log.
        ASSERT_EQ(written.size(), &each.state == &killed ? 32 + 2 * kFrame : 0);
        each.damage(store, written);
        WriteFileAtomically(file, store);
        if (!written.empty()) WriteFileAtomically(log, written);

        auto opened = Open();
        EXPECT_EQ(opened->HowOpened(), Opening::Restored);
        EXPECT_EQ(opened->All(), good);
        const fs::path aside = file.string() + ".damaged-1";
        EXPECT_EQ(ReadFile(aside), store);
        if (!written.empty()) {
            EXPECT_EQ(ReadFile(aside.string() + "-wal"), written);
        }
        // Closed before reopening, to show that the repair lasts and is reported once.
        opened.reset();
        EXPECT_EQ(Open()->HowOpened(), Opening::Sound);
        EXPECT_EQ(Open()->All(), good);
    }
}

TEST_F(DamagedStore, ALastCommitCutShortIsNoDamageButACrash) {
    PutBack(killed);
    // Cuts into the second frame only, so the first commit still counts: "0111" is kept, neither
    // "1111" nor the good copy's "0110".
    fs::resize_file(log, fs::file_size(log) - 100);
    auto store = Open();
    EXPECT_EQ(store->HowOpened(), Opening::Sound);
    EXPECT_EQ(store->All(), first);
}

TEST_F(DamagedStore, WithNoGoodCopyLeavesAFreshStore) {
    PutBack(ended);
    std::ofstream(file.string() + ".good") << "damaged too";
    std::ofstream(file) << "damaged";
    auto store = Open();
    EXPECT_EQ(store->HowOpened(), Opening::Afresh);
    EXPECT_TRUE(store->All().empty());
}

TEST_F(DamagedStore, OfAnEarlierEditionWithoutItsCheckIsReadAsItIs) {
    PutBack(ended);
    fs::remove(file.string() + ".good");
    // Removes the row with the check, after the good copy. The store must then accept the file as
    // it stands, with the last value written.
    Database::OpenForWriting(file).Execute("DELETE FROM settings WHERE key = ''");
    auto store = Open();
    EXPECT_EQ(store->HowOpened(), Opening::Sound);
    EXPECT_EQ(store->GetString("EventInfoR102"), "1111");
}

}  // namespace
}  // namespace doors
