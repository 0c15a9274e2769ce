// Rooms that come from a web server.
#include "core/flow/addresses.h"
#include "engine/content/loader.h"
#include "support/log_capture.h"
#include "support/road_test.h"
#include "support/web_server.h"

namespace doors {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Serves a copy of the program store from a local web server, so that a test can stop the server
// or read which addresses were asked for.
class Download : public RoadTest {
protected:
    // Still has to be fetched after the room has been entered, so going there depends on the
    // server.
    static constexpr int kFarScreen = 900;

    Download() {
        std::filesystem::copy(options.programStore, server.Root());
        // Store and container share one address, which makes the room's bundle count as content of
        // the container and get the signed query.
        options.settings.content.store = options.settings.content.containerAddress = server.Url();
        options.settings.content.signedQuery = "?sig=hush";
    }

    WebServer server;
    LogCapture log;
};

TEST_F(Download, ADeadServerCostsNeitherTheScreenOnShowNorTheSecret) {
    Begin();
    EXPECT_THAT(server.Requests(), Contains(testing::ContainsRegex("r122.*\\.bundle\\?sig=hush$")));
    server.Stop();
    UnDispMoveButton();
    GoToScreen(kFarScreen);
    player->Settle();

    Taps({"RightButton"});
    // The tap works from the first screen, so reaching Screen200 shows that the failed move left
    // that screen in use.
    EXPECT_EQ(ShownScreen(), "Screen200");
    EXPECT_THAT(log.lines, Contains(HasSubstr("Screen 900 could not be loaded")));
    // The query is part of the address, so a log line that quoted the failed address whole would
    // give it away.
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("hush"))));
}

TEST_F(Download, AScreenThatIsOvertakenIsReleasedUnused) {
    Begin();
    int held = Content().HeldHandles();
    GoToScreen(kFarScreen);
    // Nothing settles between the two calls, so the first load is still under way when the second
    // replaces it.
    GoToScreen(200);
    player->Settle();
    EXPECT_EQ(ShownScreen(), "Screen200");
    // A handle kept for the overtaken screen would leave this count higher.
    EXPECT_EQ(Content().HeldHandles(), held);
}

TEST_F(Download, ARoomThatCannotBeFetchedShowsTheErrorBoard) {
    Launch();
    // Stopped after the launch, so that the title is up and the room's own download is what fails.
    server.Stop();
    EXPECT_THROW(player->Enter(kRoad), PlayError);
    Taps({"ErrorLoadSceneBoard/CloseButton"});
    EXPECT_TRUE(player->CanTap(Tile()));
}

TEST_F(Download, ClearingARoomsDownloadFetchesItAgainAndKeepsItsProgress) {
    // Matches by the start of the path, because the signed query follows the file name.
    auto fetches = [this] {
        return std::ranges::count_if(server.Requests(),
                                     [](const std::string& path) { return path.starts_with("/r122.bundle"); });
    };
    auto continueAfter = [this](std::string_view answer) {
        player->Restart();
        player->Settle();
        player->ScrollTo(Tile());
        Taps({Tile(), "CacheButton", answer, "ContinueGameButton"});
    };
    Begin();
    TakeTin();
    continueAfter("ClearCacheBoard/CloseButton");
    // Closing the board keeps the download, so the restarted game plays from it and the count
    // stays 1. Confirming drops it, and the next start fetches the bundle a second time.
    EXPECT_EQ(fetches(), 1);
    continueAfter("ClearCacheBoard/CheckButton");
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(Bar(), Items{road::kTin});
}

// Both conditions count: the .hash file under the container is signed, while the .png beside it
// and a bundle on another host keep their address.
TEST(SignedAddress, IsOnlyForContentInTheContainer) {
    EXPECT_EQ(SignAddress("https://a/box/catalog.hash", "https://a/box/", "?s"), "https://a/box/catalog.hash?s");
    EXPECT_EQ(SignAddress("https://a/box/tile.png", "https://a/box/", "?s"), "https://a/box/tile.png");
    EXPECT_EQ(SignAddress("https://b/box/r.bundle", "https://a/box/", "?s"), "https://b/box/r.bundle");
    EXPECT_EQ(SignAddress("https://b/box/r.bundle", "", "?s"), "https://b/box/r.bundle");
}

}  // namespace
}  // namespace doors
