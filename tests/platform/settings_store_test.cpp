#include "platform/settings_store.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/files.h"
#include "support/bad_disk.h"

namespace doors {
namespace {

using Values = SettingsStore::Values;

class SettingsStoreTest : public testing::Test {
protected:
    std::unique_ptr<SettingsStore> Open() const { return OpenSettingsStore(folder.Path()); }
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
    store->SetString("flags'; --", "0010");
    Save(*store);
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
        FullDisk full(100'000);
        store->SetInt("event", 2);
        store->SetString("item", std::string(200'000, '1'));
        Save(*store);
    }
    EXPECT_EQ(store->CommitCount(), 1);
    EXPECT_EQ(Open()->All(), (Values{{"event", 1}}));

    Save(*store);

    EXPECT_EQ(store->GetInt("event"), 2);
    EXPECT_EQ(Open()->All(), store->All());
}

TEST_F(SettingsStoreTest, EachDamagedStoreIsSetAsideAndANewOneWorks) {
    for (std::string number : {"1", "2"}) {
        std::string damage = "not a database, number " + number;
        std::ofstream(folder.Path() / "save.sqlite") << damage;

        auto store = Open();
        EXPECT_TRUE(store->All().empty());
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
    store.reset();
    {
        Forbidden unreadable(folder.Path() / "save.sqlite", std::filesystem::perms::all);
        store = Open();
    }
    ASSERT_FALSE(store->Has("cleared"));
    store->SetInt("cleared", 0);
    Save(*store);

    EXPECT_EQ(Open()->GetInt("cleared"), 21);
}

}  // namespace
}  // namespace doors
