// The whole game takes its rooms from a web server that has TLS and demands the signed query.
#include "engine/canvas/controls.h"
#include "engine/content/bundle_file.h"
#include "faults/room_test.h"
#include "support/web_server.h"

namespace doors {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Kept apart from the query so that the tests can look for it in whatever the game logs.
constexpr const char* kSecret = "c2VjcmV0";
// The server compares the query as it arrives, so the client has to send %3D unchanged and not as
// an equals sign.
const std::string kQuery = fmt::format("?sp=r&spr=https&sig={}%3D", kSecret);
// Files in its folder make the server misbehave. A stall comes after the first bytes.
const std::string kServerRules = fmt::format(R"(
    if ($args != "{}") {{ return 403; }}
    if (-f $document_root/refuse) {{ return 403; }}
    ssl_buffer_size 1k;
    location ~ \.bundle$ {{ limit_rate_after 8k; if (-f $document_root/stall) {{ limit_rate 1; }} }})",
                                             kQuery.substr(1));

// The real client, which a test may exchange while the game runs.
struct Network : HttpClient {
    std::shared_ptr<const HttpRequest> Get(const std::string& url, size_t maxBytes) override {
        return client->Get(url, maxBytes);
    }
    void Poll() override { client->Poll(); }
    // The world waits for a client that is busy. With framesWait off the download goes on unseen,
    // and frames pass meanwhile.
    bool IsBusy() const override { return framesWait && client->IsBusy(); }

    std::unique_ptr<HttpClient> client;
    // Else frames pass while a download runs, as they do in a window.
    bool framesWait = true;
};

class Hosting : public FaultTest {
protected:
    explicit Hosting(StoredRoom played = AllRooms().front()) : FaultTest(std::move(played)) {
        // Without the recursive option, only the files directly in the store are copied.
        fs::copy(options.programStore / "", server.Root());
        Settings::Content& content = options.settings.content;
        content.store = content.containerAddress = server.Url();
        content.signedQuery = kQuery;
        // Every launch gets the same Network object, so Connect can exchange the client inside it
        // even while a game runs.
        options.changeServices = [this](Services& services) { services.http = network; };
        Connect(server.CaFile());
    }
    // Runs after each test of this fixture, whatever it did: the signature must not have reached
    // the log.
    ~Hosting() override { EXPECT_THAT(log.lines, Not(HasLine(kSecret))); }

    // Unless it is told otherwise it outwaits any load on the machine.
    void Connect(const std::string& caFile, int stallSeconds = 300) {
        network->client = OpenHttpClient({caFile, stallSeconds});
    }

    void PublishNewEdition() {
        Bundle edition = DecodeBundle(ReadFile(bundle).value());
        // An empty extra tree changes the bytes of the bundle but nothing that the room uses, so a
        // saved game still fits it.
        edition.trees["SecondEdition"] = Tree::Of(Data::object());
        WriteFileAtomically(bundle, EncodeBundle(edition));
        // Comes after the bundle, so that the catalog describes the new bytes. A bundle changed
        // without this step is refused for its SHA-256.
        WriteCatalog(server.Root());
    }

    // Since the last call.
    std::vector<std::string> BundlesServed() {
        std::vector<std::string> requests = server.Requests(), names;
        // The server returns its whole list each time, and m_Seen marks how much of it has been
        // reported. From "/x.bundle?sp=..." the name x.bundle is cut out; requests without the
        // full query are left out.
        for (const std::string& request : std::span(requests).subspan(std::exchange(m_Seen, requests.size())))
            if (request.ends_with(kBundleExtension + kQuery)) names.push_back(request.substr(1, request.find('?') - 1));
        return names;
    }

    std::map<fs::path, std::string> Cache() const {
        std::map<fs::path, std::string> hashes;
        // Names and hashes together show a file that was added, removed or changed when two
        // results are compared.
        for (const fs::path& file : fs::directory_iterator(data / "cache")) hashes[file] = Sha256(*ReadFile(file));
        return hashes;
    }

    void OpenStartBoard() {
        const std::string tile = fmt::format("Room{}Button", room);
        player->ScrollTo(tile);
        player->TapAndSettle(tile);
    }

    WebServer server{WebServer::Scheme::Https, kServerRules};
    const std::shared_ptr<Network> network = std::make_shared<Network>();
    const std::string bundleName =
        CatalogOf(options.programStore).BundleHolding(RoomSceneName(room - kFirstRoomNo))->FileName();
    // Built from server and bundleName, which therefore have to be declared before it.
    const fs::path bundle = server.Root() / bundleName;

private:
    size_t m_Seen = 0;
};

using HostedRoom = InEveryRoom<Hosting>;
DOORS_TEST_IN_EVERY_ROOM(HostedRoom);

TEST_P(HostedRoom, IsPlayedByTheProgramAndAgainWithTheServerStopped) {
    const auto command =
        Playtest(fmt::format("enter {} new\nsolve\n", room),
                 {"DOORS_CONTENT_STORE=" + server.Url(), "DOORS_CONTENT_CA_FILE=" + server.CaFile(),
                  "DOORS_CONTENT_CONTAINER_ADDRESS=" + server.Url(), "DOORS_CONTENT_SIGNED_QUERY=" + kQuery});
    // The server is stopped after the first round, so the second has to report a failed check and
    // still play the room to the end.
    for (const char* check : {"Catalog check succeeded", "Catalog check failed"}) {
        ChildProcess playtest(command);
        EXPECT_EQ(playtest.Wait(), 0) << playtest.Errors();
        EXPECT_THAT(playtest.Errors() + playtest.Output(), AllOf(HasSubstr(check), Not(HasSubstr(kSecret))));
        server.Stop();
    }
    // Counted over both runs: the second took the bundle from the cache.
    EXPECT_EQ(std::ranges::count(BundlesServed(), bundleName), 1);
}

TEST_F(Hosting, AnUpdateBringsOnlyTheChangedBundleAndClearingTheCacheBringsItAgain) {
    Begin();
    PlayHalf();
    const nlohmann::json events = player->State()["events"];
    // The walkthrough is a bundle too.
    EXPECT_GT(BundlesServed().size(), 1u);
    auto bundlesToContinue = [&] {
        Continue();
        // Made without taking a step, so that a new download of its bundle would show in the list
        // too.
        Walkthrough walkthrough(*player);
        EXPECT_EQ(player->State()["events"], events);
        return BundlesServed();
    };

    Launch();
    // Nothing was published since the last launch, so everything has to come from the cache.
    EXPECT_THAT(bundlesToContinue(), testing::IsEmpty());

    PublishNewEdition();
    Launch();
    EXPECT_THAT(bundlesToContinue(), testing::ElementsAre(bundleName));

    Launch();
    OpenStartBoard();
    // The walkthrough's bundle does not come again after this, so the room's start board clears
    // just the room's own.
    for (const char* button : {"CacheButton", "CheckButton", "CloseButton"}) player->TapAndSettle(button);
    EXPECT_THAT(bundlesToContinue(), testing::ElementsAre(bundleName));
    Finish();
}

// Half of the room has been played, and its new edition is yet to be downloaded.
class FailedDownload : public Hosting {
protected:
    FailedDownload() {
        Begin();
        PlayHalf();
        PublishNewEdition();
        Launch();
        // Both are taken after the launch, so that what starting the game writes does not count as
        // harm done by the failed download.
        m_Saved = Store().All();
        m_Cached = Cache();
    }

    void ExpectErrorBoardAndNoHarm(const std::string& reason) {
        SCOPED_TRACE(reason);
        player->TapAndSettle("ErrorLoadSceneBoard/CloseButton");
        // Taking the lines out makes the next failure log its own reason.
        EXPECT_THAT(std::exchange(log.lines, {}), AllOf(HasLine(reason), Not(HasLine(kSecret))));
        EXPECT_EQ(OpenSettingsStore(data)->All(), m_Saved);
        EXPECT_EQ(Cache(), m_Cached);
    }
    void ExpectToFail(const std::string& reason) {
        EXPECT_THROW(Continue(), PlayError) << reason;
        ExpectErrorBoardAndNoHarm(reason);
    }

private:
    Values m_Saved;
    std::map<fs::path, std::string> m_Cached;
};

TEST_F(FailedDownload, OfEachKindEndsOnATitleFromWhichTheRoomCanStillBeFinished) {
    // One running game goes through all the causes, and each is removed before the next, so that
    // the reason in the log belongs to one cause alone.
    server.Put("refuse", "");
    ExpectToFail("403");
    fs::remove(server.Root() / "refuse");

    server.Put("stall", "");
    // The server keeps the connection open and sends almost nothing, so only the client's own
    // limit, here 1 s, ends the wait.
    Connect(server.CaFile(), 1);
    ExpectToFail("Timeout");
    fs::remove(server.Root() / "stall");

    // Without the CA file, the test server's certificate is not accepted.
    Connect("");
    ExpectToFail("certificate");
    Connect(server.CaFile());

    const std::vector<uint8_t> sound = ReadFile(bundle).value();
    std::vector<uint8_t> altered = sound;
    // One changed bit keeps the size as it was, so only the hash can tell. The next case has half
    // the bytes.
    altered[altered.size() / 2] ^= 1;
    WriteFileAtomically(bundle, altered);
    ExpectToFail("SHA-256");
    WriteFileAtomically(bundle, std::span(sound).first(sound.size() / 2));
    ExpectToFail("SHA-256");
    fs::remove(bundle);
    ExpectToFail("404");

    // The catalog was not touched, so the original bytes fit it again and the same game can go on.
    WriteFileAtomically(bundle, sound);
    Continue();
    Finish();
}

TEST_F(FailedDownload, ThatIsCutOffHasMovedTheProgressBar) {
    server.Put("stall", "");
    OpenStartBoard();
    // Set before the tap, or the world would wait for the download and the bar could not be
    // watched.
    network->framesWait = false;
    player->Tap("ContinueGameButton");
    Ref<Slider> bar;
    player->RunUntil([&] {
        NodeRef slider = FindTagged(tag::kCanvasUI)->TryFind("PanelCanvas/LoadingSceneBoard/Slider");
        // Stores the slider in bar as a side effect and ends the wait once there is one.
        return slider && (bar = slider->Get<Slider>());
    });
    EXPECT_EQ(bar->Value(), 0);
    while (bar && bar->Value() == 0) {
        // Frames no longer wait for the network, so the transfer needs some real time between
        // them.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        player->Frames(1);
    }
    // The loop also ends when the board is gone, and then there is no bar to read.
    ASSERT_TRUE(bar);
    EXPECT_LT(bar->Value(), 1);

    server.Stop();
    // With the download counted as work again, Settle waits until the failure has been dealt with.
    network->framesWait = true;
    player->Settle();
    ExpectErrorBoardAndNoHarm("cannot be downloaded");
    OpenStartBoard();
}

}  // namespace
}  // namespace doors
