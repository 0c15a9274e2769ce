/*
 * Drives the game through a scripted player against a local HTTPS server, then compares what can
 * be tapped, which paths were requested and which links were opened. The fixture fills the options
 * before Launch reads them, so a test changes them first and launches afterwards, again for each
 * variant. Files must be on the server before the screen that asks for them is shown. The clear
 * screen is brought up by messages to the interface, not by playing a room to its end.
 */
#include "core/core.h"
#include "support/game_test.h"
#include "support/log_capture.h"
#include "support/web_server.h"
#include "ui/links/share_button.h"

namespace doors {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSwitchFile = "escape/LineControll.txt";
constexpr const char* kGamePage = "https://store.test/store/apps/details?id=doors";
constexpr const char* kDeveloperPage = "https://store.test/store/apps/dev?id=42";
constexpr const char* kMessengerPage = "https://chat.test/R/ti/p/%40account";

// Each channel is 200, alpha included, at four bytes a pixel. The result is a string because the
// server and the case table take bodies as strings.
std::string Png(int width, int height) {
    std::vector<uint8_t> png = EncodePng({width, height, std::vector<uint8_t>(4 * width * height, 200)});
    return {png.begin(), png.end()};
}

class LinksTest : public GameTest {
protected:
    LinksTest() {
        // Without the server's own authority file the certificate check would refuse each fetch.
        options.settings.content.caFile = server.CaFile();
        options.settings.links = {.webHost = server.Url(),
                                  .storeHost = "https://store.test/",
                                  .messengerHost = "https://chat.test/",
                                  .bannerFile = "banner.png",
                                  .messengerAccount = "account",
                                  .developerId = "42",
                                  .appId = "doors",
                                  .otherAppId = "other"};
    }

    void ShowClearScreen() {
        // The title message goes first even when the clear screen is already up; the tests that
        // call this in a loop count on a fresh showing each time.
        SendToUI("DispTitleUI");
        SendToUI("DispGameClearUI");
        player->Settle();
    }

    WebServer server{WebServer::Scheme::Https};
};

TEST_F(LinksTest, WithNoAddressesNothingIsRequestedAndNoButtonLeadsOut) {
    // Replaces the whole group, so the hosts and ids not named here fall back to their defaults.
    // The web host and banner file stay set, which shows that these two alone cause no request.
    options.settings.links = {.webHost = server.Url(), .bannerFile = "banner.png"};
    server.Put(kSwitchFile, "1");
    Launch();
    EXPECT_FALSE(player->CanTap("MyAdsBannerButton"));

    ShowClearScreen();
    // Longer than the wait after which the review prompt opens in the test further down, so a
    // prompt would show up among the reachable targets.
    player->Seconds(7);

    EXPECT_EQ(ReachableTargets().size(), 1u);
    EXPECT_TRUE(player->CanTap("GoTitleButton"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(LinksTest, TheMessengerBannerShowsOnlyForTheBody1AndIsAskedForEachTime) {
    Launch();
    // The match is exact: a trailing space, a newline or a second digit counts as off. The list
    // ends with "1" again to show that an earlier refusal does not stick.
    const std::string bodies[] = {"1", "0", "", "1 ", "1\n", "11", "1"};
    for (const std::string& body : bodies) {
        server.Put(kSwitchFile, body);
        ShowClearScreen();
        EXPECT_EQ(player->CanTap("LineBannerButton"), body == "1") << '"' << body << '"';
    }
    // Seven bodies must give seven requests; an answer kept from an earlier showing would lower
    // the count.
    EXPECT_THAT(server.Requests(), Contains(std::string("/") + kSwitchFile).Times(std::size(bodies)));

    // The last body served was "1", so a remembered answer would still show the button here.
    server.Stop();
    ShowClearScreen();
    EXPECT_FALSE(player->CanTap("LineBannerButton"));
}

TEST_F(LinksTest, TheMenusMessengerButtonShowsOnlyForTheBody1) {
    Launch();
    for (const std::string body : {"1", "0", "", "1 ", "1"}) {
        server.Put(kSwitchFile, body);
        player->TapAndSettle("MenuButton");
        EXPECT_EQ(player->CanTap("LineButton"), body == "1") << '"' << body << '"';
        // The menu has to be closed, or the next round could not open it and ask again.
        player->TapAndSettle("CloseButton");
    }
    server.Stop();
    player->TapAndSettle("MenuButton");
    EXPECT_FALSE(player->CanTap("LineButton"));
}

TEST_F(LinksTest, ThePrivacyPolicyOpensOnceConfirmedAndInEnglishForAllButJapanese) {
    for (auto [language, anchor] : {std::pair{"ja", ""}, {"fr", "#en"}}) {
        options.language = language;
        Launch();
        // The first visit to the policy is dismissed with CloseButton and only the second
        // confirmed, so a link opened without confirmation would make two.
        for (const char* button :
             {"MenuButton", "PrivacyPolicyButton", "CloseButton", "PrivacyPolicyButton", "CheckButton"})
            player->TapAndSettle(button);
        EXPECT_THAT(player->OpenedLinks(), ElementsAre(server.Url() + "escape-games_privacy-policy" + anchor));
    }
}

TEST_F(LinksTest, TheSwitchFileIsLoggedShortAndEscaped) {
    server.Put(kSwitchFile, "\x1b[2J\n" + std::string(5000, 'x'));
    Launch();
    LogCapture log;
    ShowClearScreen();

    // The limit counts 40 characters before escaping: five for the escape code and newline, then
    // 35 of the 5,000 x's.
    EXPECT_THAT(log.lines, Contains("Line Banner Controll = \\x1b[2J\\x0a" + std::string(35, 'x') + "..."));
}

TEST_F(LinksTest, TheBannerTakesOnlyASoundPictureOfModestSize) {
    const struct {
        const char* name;
        std::optional<std::string> body;
        bool taken;
    } cases[] = {
        {"missing", {}, false},
        {"picture", Png(600, 70), true},
        {"web page", "<html>Please log in</html>", false},
        {"cut short", Png(600, 70).substr(0, 100), false},
        {"too wide", Png(3000, 70), false},
        {"too tall", Png(600, 900), false},
        {"too many bytes", Png(600, 70) + std::string(2 << 20, ' '), false},
    };
    // The server keeps what it was given, so "missing" has to come first. The last case is a sound
    // picture followed by 2 MiB of spaces, which only a limit on bytes can refuse.
    for (const auto& [name, body, taken] : cases) {
        SCOPED_TRACE(name);
        if (body) server.Put("escape/banner.png", *body);
        Launch();
        NodeRef banner = InterfaceObject("ClearUIObj/ClearUICanvas/MorvelBannerButton");
        // Read before the clear screen is shown, as the picture and size that must remain when a
        // download is refused.
        PictureRef own = banner->Get<Image>()->picture;
        Vec2 ownSize = banner->size;
        ShowClearScreen();

        EXPECT_EQ(banner->Get<Image>()->picture != own, taken);
        EXPECT_EQ(banner->size, taken ? Vec2(600, 70) : ownSize);
        EXPECT_TRUE(player->CanTap("MorvelBannerButton"));
    }
}

TEST_F(LinksTest, EachButtonOpensItsOwnPage) {
    server.Put(kSwitchFile, "1");
    Launch().TapAndSettle("MyAdsBannerButton");
    // LineButton and LineObj together open one link, and the switch file must already say "1" for
    // them to be there.
    for (const char* button : {"MenuButton", "LineButton", "LineObj", "CloseButton", "MorvelButton", "CloseButton"})
        player->TapAndSettle(button);
    ShowClearScreen();
    for (const char* button : {"MorvelBannerButton", "LineBannerButton", "ReviewButton"}) player->TapAndSettle(button);

    EXPECT_THAT(player->OpenedLinks(), ElementsAre("https://store.test/store/apps/details?id=other", kMessengerPage,
                                                   kDeveloperPage, kDeveloperPage, kMessengerPage, kGamePage));
}

TEST_F(LinksTest, TheReviewPromptOpensOnceAShowingAndEveryAnswerLeadsToTheStore) {
    Launch();
    for (const char* answer : {"GreatButton", "NeedsWorkButton", "NoGoodButton"}) {
        ShowClearScreen();
        // The prompt opens by itself between 5.5 and 6.5 seconds after the screen has settled.
        player->Seconds(5.5f);
        EXPECT_FALSE(player->CanTap(answer));
        player->Seconds(1);
        player->TapAndSettle(answer);
        EXPECT_TRUE(player->CanTap("GoTitleButton"));
    }
    EXPECT_THAT(player->OpenedLinks(), ElementsAre(kGamePage, kGamePage, kGamePage));

    ShowClearScreen();
    player->TapAndSettle("ReviewPopUpButton");
    player->TapAndSettle("CloseButton");
    // Once opened by hand and closed, the prompt must not come back by itself in the same showing.
    player->Seconds(7);
    EXPECT_FALSE(player->CanTap("GreatButton") || player->CanTap("ReviewPopUpButton"));
}

TEST_F(LinksTest, TheShareTextFollowsTheLanguage) {
    options.settings.share = {{{"en", "Doors"}, {"ja", "扉"}}, {"a", "b"}, "#doors", "#脱出"};
    // German has no title of its own and takes the English one; the second tag is added for
    // Japanese alone.
    for (auto [language, text] : {std::pair{"ja", "扉\na\nb\n#doors\n#脱出"}, {"de", "Doors\na\nb\n#doors"}}) {
        options.language = language;
        Launch();
        EXPECT_EQ(ShareButton::GetShareMessage(), text);
    }
}

}  // namespace
}  // namespace doors
