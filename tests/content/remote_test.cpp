/*
 * Runs the loader with a shipped store, an HTTPS server and a cache folder, and tells by the mark
 * in each loaded tree which copy was used. Launch stands for a new run of the program: it replaces
 * the world and the HTTP client but keeps the cache and the server. The query given to it is added
 * to each address through the hook and selects how the server behaves. Whatever is logged on the
 * way is collected, and the secret words of the query must not appear in it.
 */
#include <gmock/gmock.h>

#include "content/samples.h"
#include "platform/log.h"
#include "support/web_server.h"

namespace doors {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The server demands the signed query. Other secret words in it make it misbehave.
constexpr const char* kServerRules = R"(
    if ($arg_sig !~ ^secret) { return 403; }
    location ~ \.bundle$ {
        if ($arg_sig = secret-slow) { limit_rate 200k; }
        if ($arg_sig = secret-stall) { limit_rate 1; }
    }
    location ~ \.json$ { if ($arg_sig = secret-echo) { return 200 $args; } })";

class WebStore : public testing::Test {
protected:
    WebStore() {
        PutSampleStore(shipped.Path(), "shipped");
        PutSampleStore(server.Root(), "served");
        SetLogListener([this](LogLevel, std::string_view line) { log += line; });
        Launch();
    }
    // Members die in reverse order, so log goes before world. The listener is removed first, or a
    // line logged while the world shuts down would be added to a dead string.
    ~WebStore() override {
        SetLogListener({});
        EXPECT_THAT(log, Not(HasSubstr("secret")));
    }

    void Launch(const std::string& query = "?sig=secret") {
        // Without this reset the new client would be opened while the old world still runs, since
        // emplace evaluates its arguments before it destroys the old value.
        world.reset();
        world.emplace(Services{.http = OpenHttpClient(http)});
        world->AddSystem<ContentLoader>(ContentOptions{shipped.Path(), server.Url(), cache});
        Content().SetAddressHook([query](const std::string& address) { return address + query; });
    }

    void StepUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            world->Step(1 / 60.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    LoadHandle Finish(LoadHandle work) {
        StepUntil([&] { return work.IsDone(); });
        return work;
    }
    // Loads and releases.
    std::string Play(const std::string& address) {
        LoadHandle load = Finish(Content().LoadTemplate(address));
        const std::string mark = MarkOf(load);
        load.Release();
        return mark;
    }
    bool Update() {
        return Finish(Content().UpdateCatalogs(Finish(Content().CheckForCatalogUpdates()).GetCatalogs())).Succeeded();
    }
    size_t DownloadSize(const std::string& address) { return Finish(Content().GetDownloadSize(address)).GetSize(); }

    std::vector<std::string> BundlesServed() const {
        std::vector<std::string> names;
        // A request for /one.bundle has its first dot at 4, so three characters from position 1
        // give "one".
        for (const std::string& request : server.Requests())
            if (request.find(kBundleExtension) != request.npos)
                names.push_back(request.substr(1, request.find('.') - 1));
        return names;
    }
    // The cache folder must exist, as the iterator throws otherwise.
    std::set<fs::path> CachedFiles() const { return {fs::directory_iterator(cache), {}}; }

    TemporaryFolder shipped, data;
    // Built from data, as http is from server, so these members must keep their order.
    fs::path cache = data.Path() / "cache";
    WebServer server{WebServer::Scheme::Https, kServerRules};
    HttpOptions http{.caFile = server.CaFile()};
    std::optional<World> world;
    std::string log;
};

TEST_F(WebStore, TheShellIsShippedAndARoomIsServedEvenBeforeTheFirstCheckEnds) {
    EXPECT_EQ(Play("Loading"), "shipped");
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
    Content().CheckForCatalogUpdates();
    // The check above is not waited for. The shipped store has a One of its own, so the mark
    // proves that the served one wins.
    EXPECT_EQ(Play("One"), "served");
    EXPECT_EQ(Play("Manager"), "shipped");
    EXPECT_THAT(BundlesServed(), ElementsAre("one"));
}

TEST_F(WebStore, AnUpdateBringsOnlyTheChangedBundleAndLeavesARunningRoomAlone) {
    LoadHandle running = Finish(Content().LoadScene("One", SceneMode::Additive));
    Play("Two");
    EXPECT_THAT(Finish(Content().CheckForCatalogUpdates()).GetCatalogs(), testing::IsEmpty());
    const size_t files = CachedFiles().size();

    PutBundle(server.Root(), "one", {"One", "One/Screen"}, "newer");
    ASSERT_TRUE(Update());
    // The running scene still holds the old bundle, so its other address comes from there despite
    // the update.
    EXPECT_EQ(Play("One/Screen"), "served");
    Finish(Content().UnloadScene(running));

    EXPECT_EQ(DownloadSize("One"), fs::file_size(server.Root() / "one.bundle"));
    EXPECT_EQ(DownloadSize("Two"), 0u);
    EXPECT_EQ(Play("One"), "newer");
    EXPECT_EQ(Play("Two"), "served");
    EXPECT_THAT(BundlesServed(), ElementsAre("one", "two", "one"));
    // The new copy of one takes the place of the old one instead of lying beside it.
    EXPECT_EQ(CachedFiles().size(), files);
}

TEST_F(WebStore, ACachedRoomPlaysInTheNextRunWithTheServerGone) {
    Play("One");
    server.Stop();
    Launch();
    EXPECT_FALSE(Finish(Content().CheckForCatalogUpdates()).Succeeded());
    EXPECT_EQ(Play("One"), "served");
    // Two was never downloaded, and the shipped copy does not stand in for it.
    EXPECT_EQ(Play("Two"), "failed");
}

TEST_F(WebStore, AClearedOrDamagedCopyIsDownloadedAgain) {
    Play("One");
    Play("Two");
    EXPECT_TRUE(Finish(Content().ClearCache("One")).Succeeded());
    Play("Two");
    Play("One");
    EXPECT_THAT(BundlesServed(), ElementsAre("one", "two", "one"));

    // Zeros of the same length replace every cached file, so comparing sizes would not reveal the
    // damage.
    for (const fs::path& file : CachedFiles()) WriteFileAtomically(file, std::vector<uint8_t>(fs::file_size(file)));
    Launch();
    EXPECT_EQ(Play("Two"), "served");
}

TEST_F(WebStore, ARoomPlaysWhenTheCacheCannotBeWritten) {
    WriteFileAtomically(cache, BytesOf("a file in the folder's place"));
    EXPECT_EQ(Play("One"), "served");
}

TEST_F(WebStore, EachFaultFailsTheLoadWithItsReasonAndHarmsNothing) {
    PutBundle(server.Root(), "two", {"Two"}, "served", 1 << 20);
    Play("One");
    const auto cached = CachedFiles();
    const auto expectFailure = [&](const char* reason) {
        // Clearing leaves only this failure's lines to search, but also hides them from the
        // destructor's check, so the secret is looked for here too.
        log.clear();
        EXPECT_EQ(Play("Two"), "failed") << reason;
        EXPECT_THAT(log, AllOf(HasSubstr(reason), Not(HasSubstr("secret"))));
        EXPECT_EQ(CachedFiles(), cached) << reason;
        EXPECT_EQ(Play("One"), "served") << reason;
    };

    // The word secret is present but not at the start, where the server's pattern wants it.
    Launch("?sig=expired-secret");
    expectFailure("403");

    // The client is made from http inside Launch, so a changed option needs a new launch. One byte
    // a second is then too slow for it.
    http.stallSeconds = 1;
    Launch("?sig=secret-stall");
    expectFailure("Timeout");

    // This drops the CA file along with the short stall time, so the client cannot verify the test
    // server's certificate.
    http = {};
    Launch();
    expectFailure("certificate");

    http.caFile = server.CaFile();
    Launch();
    const fs::path file = server.Root() / "two.bundle";
    std::vector<uint8_t> bytes = *ReadFile(file);
    // One flipped bit keeps the length, so only the hash can tell. The catalog on the server stays
    // as it was through all these edits.
    bytes[bytes.size() / 2] ^= 1;
    WriteFileAtomically(file, bytes);
    expectFailure("SHA-256");
    fs::resize_file(file, bytes.size() / 2);
    expectFailure("SHA-256");
    fs::resize_file(file, bytes.size() * 2);
    expectFailure("two.bundle does not match the catalog: it is larger");
    fs::remove(file);
    expectFailure("404");

    PutBundle(server.Root(), "two", {"Two"}, "newer");
    // The answer to a .json request is now the query itself, sig=secret-echo, so an error that
    // quoted the body would leak the secret into the log.
    Launch("?sig=secret-echo");
    expectFailure("catalog");

    Launch();
    EXPECT_EQ(Play("Two"), "newer");
}

TEST_F(WebStore, ProgressMovesAndADownloadThatIsCutOffLeavesNothingBehind) {
    // At 200k a second, 8 MiB take about 41 seconds, which leaves time to stop the server halfway.
    PutBundle(server.Root(), "two", {"Two"}, "served", 8 << 20);
    Launch("?sig=secret-slow");
    LoadHandle load = Content().LoadScene("Two", SceneMode::Additive);
    StepUntil([&] { return load.Progress() > 0; });
    EXPECT_LT(load.Progress(), 1);

    server.Stop();
    EXPECT_EQ(Finish(load).GetStatus(), LoadHandle::Status::Failed);
    const auto onlyTheCatalog = ElementsAre(testing::Property(&fs::path::extension, ".json"));
    EXPECT_THAT(CachedFiles(), onlyTheCatalog);
    EXPECT_EQ(Content().HeldHandles(), 0);

    // A kill between writing a download and renaming it leaves this.
    std::ofstream(cache / "two.0123456789abcdef.bundle.4242.part") << "served";
    Launch();
    EXPECT_THAT(CachedFiles(), onlyTheCatalog);
}

}  // namespace
}  // namespace doors
