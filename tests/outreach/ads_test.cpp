#include "core/core.h"
#include "support/game_test.h"
#include "support/log_capture.h"
#include "ui/ads/ad_controller.h"
#include "ui/ads/consent.h"

namespace doors {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Failure = StandInConsentService::Failure;
using Showing = StandInAdService::Showing;

// Only reachability is replaced. The flag can be flipped while the game runs, to lose and regain
// the network.
struct Network : HttpClient {
    bool IsNetworkReachable() const override { return online; }
    bool online = true;
};

class AdsTest : public GameTest {
protected:
    AdsTest() {
        // Each launch receives the same three objects, which is why a test that launches
        // repeatedly has to reset what they have counted.
        options.changeServices = [this](Services& services) {
            services.ads = ads;
            services.consent = consent;
            services.http = network;
        };
    }

    // Settling lets the request run its course, so this cannot be used to look at a board that is
    // still loading.
    void Ask(const char* operation) {
        SendTo(tag::kAdController, operation);
        player->Settle();
    }
    // The message of the wait board, or nothing if there is no such board.
    static std::string Waiting() {
        // The result is also empty if the board exists but shows none of the three messages.
        if (NodeRef board = TryFindTagged(tag::kLoadAdsBoard))
            for (const char* message : {"MessageError", "MessageOffNet", "MessageLoadAds"})
                if (board->Find(message)->IsActive()) return message;
        return "";
    }

    std::shared_ptr<StandInAdService> ads = std::make_shared<StandInAdService>();
    std::shared_ptr<StandInConsentService> consent = std::make_shared<StandInConsentService>();
    std::shared_ptr<Network> network = std::make_shared<Network>();
};

TEST_F(AdsTest, EveryConsentOutcomeEndsInOneAdvertisingStart) {
    using enum ConsentStatus;
    // Whether the rules apply and whether the form can be offered later are separate results. A
    // form that fails to load leaves the first true and the second false; consent obtained earlier
    // makes both true with no form shown.
    const struct {
        const char* name;
        bool hasForm;
        ConsentStatus status;
        Failure failure;
        bool rulesApply, formOffered;
        int formsShown;
    } outcomes[] = {
        {"update fails", true, Required, Failure::Update, true, false, 0},
        {"no form", false, Required, Failure::None, false, false, 0},
        {"form does not load", true, Required, Failure::LoadForm, true, false, 0},
        {"not required", true, NotRequired, Failure::None, false, false, 0},
        {"obtained earlier", true, Obtained, Failure::None, true, true, 0},
        {"unknown", true, Unknown, Failure::None, true, false, 0},
        {"form dismissed", true, Required, Failure::None, true, true, 1},
        {"form does not show", true, Required, Failure::ShowForm, true, false, 0},
    };
    for (const auto& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        consent->hasForm = outcome.hasForm;
        consent->status = outcome.status;
        consent->failure = outcome.failure;
        consent->formsShown = ads->initializations = 0;
        Launch();

        EXPECT_EQ(App::onGDPR, outcome.rulesApply);
        EXPECT_EQ(App::onDispConsentForm, outcome.formOffered);
        EXPECT_EQ(consent->formsShown, outcome.formsShown);
        // Holds for failures too: a consent step that goes wrong must neither hold advertising
        // back nor start it twice.
        EXPECT_EQ(ads->initializations, 1);
        EXPECT_TRUE(AdController::m_OnInitAds);
    }
}

TEST_F(AdsTest, TheFormCanBeResetAtLaunchAndOfferedAgainWithoutASecondStart) {
    options.settings.consent = {.debugEea = true, .reset = true, .testDevices = {"device"}};
    consent->hasForm = true;
    consent->status = ConsentStatus::Obtained;
    Launch();
    // Consent obtained earlier shows no form by itself, as in the table above; the reset is what
    // brings it up here.
    EXPECT_EQ(consent->formsShown, 1);
    EXPECT_TRUE(consent->lastRequest.debugEea);
    EXPECT_THAT(consent->lastRequest.testDevices, ElementsAre("device"));

    int answers = 0;
    // The second offer must call back exactly once and must not start advertising again, though
    // the first start came from the same kind of answer.
    OfferConsentForm({player->GetWorld().Root(), [&] { ++answers; }});
    player->Settle();

    EXPECT_EQ(consent->formsShown, 2);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(ads->initializations, 1);
}

TEST_F(AdsTest, LoadsEachFormatOnceAndShowsNothingEvenOnReturningToTheForeground) {
    // The test switch selects the test units where they are given. The app-open format has none
    // here, so its only unit, "open", is the one loaded.
    options.settings.ads = {.test = true,
                            .interstitialUnit = "real",
                            .rewardedUnit = "real",
                            .appOpenUnit = "open",
                            .interstitialTestUnit = "test 1",
                            .rewardedTestUnit = "test 2"};
    ads->hasAds = true;
    Launch();
    LogCapture log;
    // Pausing and resuming stands for leaving the game and coming back, a moment at which the
    // loaded app-open ad must stay unshown.
    player->GetWorld().SetPaused(true);
    player->GetWorld().SetPaused(false);
    player->Settle();

    EXPECT_THAT(ads->loads, ElementsAre(Pair(AdFormat::Interstitial, "test 1"), Pair(AdFormat::Rewarded, "test 2"),
                                        Pair(AdFormat::AppOpen, "open")));
    EXPECT_THAT(log.lines, Contains("App State is Foreground"));
    EXPECT_THAT(ads->shown, IsEmpty());

    // Asked twice, since the first showing must leave the second able to play.
    Ask("ShowMovieInterstitialAds");
    Ask("ShowMovieInterstitialAds");
    EXPECT_THAT(ads->shown, ElementsAre(AdFormat::Interstitial, AdFormat::Interstitial));
}

TEST_F(AdsTest, TheWaitBoardRetriesUntilAVideoPlaysAndOnlyAWatchedOneOpensTheRoom) {
    // The board passes through its states in turn: no network gives MessageOffNet, a network
    // without ads gives MessageError, and an available ad closes the board.
    network->online = false;
    Launch();
    App::gameStage = Const::STAGE::TEST_ROOM122;
    Ask("ShowMovieAdsForUnlockStage");
    player->TapAndSettle("RetryButton");
    EXPECT_EQ(Waiting(), "MessageOffNet");

    network->online = true;
    player->TapAndSettle("RetryButton");
    EXPECT_EQ(Waiting(), "MessageError");

    ads->hasAds = true;
    ads->showing = Showing::Skipped;
    player->TapAndSettle("RetryButton");
    EXPECT_EQ(Waiting(), "");
    EXPECT_THAT(ads->shown, ElementsAre(AdFormat::Rewarded));
    // The video was shown but skipped, so no room is entered.
    EXPECT_EQ(player->State()["room"], 0);

    ads->showing = Showing::Watched;
    Ask("ShowMovieAdsForUnlockStage");
    EXPECT_EQ(player->State()["room"], 122);
}

TEST_F(AdsTest, TheUnlockBoardOpensTheRoomForAVideoOrForADeveloper) {
    ads->hasAds = true;
    ads->showing = Showing::Watched;
    // A developer gets the room with no video at all; otherwise exactly one is played.
    for (bool debug : {false, true}) {
        options.settings.debug = debug;
        ads->shown.clear();
        Launch();
        App::gameStage = Const::STAGE::TEST_ROOM122;
        SendToUI("DispUnlockStageBoard");
        player->TapAndSettle("UnlockStageBoard/CheckButton");
        EXPECT_EQ(ads->shown.size(), debug ? 0u : 1u);
        // A button of the room itself can be tapped only once the room is open.
        EXPECT_TRUE(player->CanTap("ScreenButton520"));
    }
}

TEST_F(AdsTest, TheMenuOffersTheConsentFormOnlyAfterConsent) {
    Launch().TapAndSettle("MenuButton");
    EXPECT_FALSE(player->CanTap("GDPRConsentFormButton"));

    consent->hasForm = true;
    consent->status = ConsentStatus::Obtained;
    // Launching with consent already obtained shows no form, so the one counted below comes from
    // the menu.
    Launch().TapAndSettle("MenuButton");
    player->TapAndSettle("GDPRConsentFormButton");
    EXPECT_EQ(consent->formsShown, 1);
    player->TapAndSettle("CloseButton");
    EXPECT_TRUE(player->CanTap("Room101Button"));
}

TEST_F(AdsTest, AVideoThatFailsToShowIsLoadedAfreshAndClosingTheBoardPlaysNone) {
    ads->hasAds = true;
    ads->showing = Showing::Fails;
    Launch();
    Ask("ShowMovieAds");
    // The failed showing has used up its video. From here a showing would succeed, so a video
    // played after the board is closed would be noted in the list of shown ads.
    ads->showing = Showing::Skipped;

    // The fresh video arrives while the close button is still moving.
    SendTo(tag::kAdController, "ShowMovieAds");
    // Read without settling, while the replacement is still on its way.
    EXPECT_EQ(Waiting(), "MessageLoadAds");
    player->TapAndSettle("CloseButton");

    EXPECT_EQ(Waiting(), "");
    EXPECT_THAT(ads->shown, IsEmpty());
}

}  // namespace
}  // namespace doors
