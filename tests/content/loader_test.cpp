/*
 * Loads scenes and templates from a store on disk and checks which handles and bundles stay held.
 * The sample store is written before the world gets its loader, so a test that needs a spoilt
 * store changes the files first and calls Open afterwards. From then on work advances when the
 * world is stepped, and Finish expects a single step to complete it.
 */
#include <gmock/gmock.h>

#include "content/samples.h"

namespace doors {
namespace {

class FolderStore : public testing::Test {
protected:
    FolderStore() { PutSampleStore(store.Path(), "Mark"); }

    void Open() { world.AddSystem<ContentLoader>(ContentOptions{.folder = store.Path()}); }
    // The work must still be pending on entry, so a handle that has already finished fails here.
    LoadHandle Finish(LoadHandle work) {
        EXPECT_FALSE(work.IsDone());
        world.Step(1 / 60.f);
        EXPECT_TRUE(work.IsDone());
        return work;
    }

    TemporaryFolder store;
    World world;
};

TEST_F(FolderStore, ScenesReplaceOrJoinOneAnotherAndUnloadOnce) {
    Open();
    EXPECT_TRUE(Content().BuiltIn("Boot"));
    EXPECT_FALSE(Content().BuiltIn("Manager"));
    Finish(Content().LoadScene("Loading", SceneMode::Replace));
    Finish(Content().LoadScene("Manager", SceneMode::Replace));
    LoadHandle room = Finish(Content().LoadScene("One", SceneMode::Additive));
    EXPECT_TRUE(room.GetScene()->TryFind("Mark"));
    EXPECT_FALSE(world.FindScene("Loading"));
    // Manager and One are held. Replacing Loading gave its handle back.
    EXPECT_EQ(Content().HeldHandles(), 2);

    // The world drops the scene without the loader being asked. Unloading through the handle must
    // still succeed and give the handle up.
    world.UnloadScene("One");
    EXPECT_TRUE(Finish(Content().UnloadScene(room)).Succeeded());
    EXPECT_FALSE(room.IsValid());
    Finish(Content().UnloadScene(Finish(Content().LoadScene("Two", SceneMode::Additive))));
    EXPECT_FALSE(world.FindScene("Two"));
    EXPECT_TRUE(world.FindScene("Manager"));
    EXPECT_EQ(Content().HeldHandles(), 1);
    EXPECT_THAT(world.faults, testing::IsEmpty());
}

TEST_F(FolderStore, ABundleIsReadOnceAndFreedWithItsLastHandle) {
    Open();
    LoadHandle scene = Finish(Content().LoadScene("One", SceneMode::Additive));
    // With the file gone, One/Screen can come only from the bundle that the scene already holds in
    // memory.
    std::filesystem::remove(store.Path() / "one.bundle");
    LoadHandle screen = Finish(Content().LoadTemplate("One/Screen"));
    ASSERT_TRUE(screen.Succeeded());

    const std::weak_ptr<const Bundle> bundle = screen.GetTemplate().bundle;
    Finish(Content().UnloadScene(scene));
    EXPECT_FALSE(bundle.expired());
    screen.Release();
    EXPECT_TRUE(bundle.expired());
}

TEST_F(FolderStore, ListenersHearOfFailureButNotOfCancelledWorkOrAfterTheirOwnerIsGone) {
    Open();
    Object owner;
    auto gone = std::make_unique<Object>();
    std::vector<std::string> heard;
    const auto listen = [&](LoadHandle load) { heard.push_back(MarkOf(load)); };
    Content().LoadTemplate("Two").Then(owner, listen).Then(*gone, listen);
    Content().LoadTemplate("Nothing").Then(owner, listen);
    Content().LoadScene("One", SceneMode::Additive).Then(owner, listen).Release();
    gone.reset();
    world.Step(1 / 60.f);

    // Two is heard once, because its second listener's owner died before the step. Nothing fails,
    // and the released scene stays silent.
    EXPECT_THAT(heard, testing::ElementsAre("Mark", "failed"));
    EXPECT_FALSE(world.FindScene("One"));
    EXPECT_EQ(Content().HeldHandles(), 1);
    EXPECT_FALSE(Content().IsBusy());
}

TEST_F(FolderStore, ABundleThatIsNotTheCatalogsFailsAlone) {
    // PutBundle rewrites the catalog as well. Putting the old one back leaves it describing a
    // bundle other than the one in the file.
    const auto catalog = *ReadFile(store.Path() / kCatalogFile);
    PutBundle(store.Path(), "one", {"One"}, "Other");
    WriteFileAtomically(store.Path() / kCatalogFile, catalog);
    Open();
    EXPECT_EQ(MarkOf(Finish(Content().LoadTemplate("One"))), "failed");
    EXPECT_EQ(MarkOf(Finish(Content().LoadTemplate("Two"))), "Mark");
}

TEST_F(FolderStore, WithoutACatalogNothingLoads) {
    std::filesystem::remove(store.Path() / kCatalogFile);
    Open();
    EXPECT_EQ(Finish(Content().Initialize()).GetStatus(), LoadHandle::Status::Failed);
    EXPECT_FALSE(Content().BuiltIn("Boot"));
}

}  // namespace
}  // namespace doors
