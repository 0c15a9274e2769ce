#include <algorithm>
#include <numeric>

#include "core/flow/gameplay_controller.h"
#include "core/state/tags.h"
#include "engine/canvas/touch.h"
#include "engine/draw/camera.h"
#include "rooms/r115/controller.h"
#include "rooms/r115/names.h"
#include "support/room_test.h"

namespace doors::r115 {
namespace {

// Every event up to the blue moon in the mouse's paws: all three moons have been found.
std::vector<int> UpToTheMoons() {
    std::vector<int> events(kBlueMoonReceived);
    std::iota(events.begin(), events.end(), 1);
    return events;
}

std::vector<int> With(std::vector<int> events, std::initializer_list<int> more) {
    events.insert(events.end(), more);
    return events;
}

NodeRef Named(NodeRef node, std::string_view name) {
    if (node->Name() == name) return node;
    for (NodeRef child : node->Children())
        if (NodeRef found = Named(child, name)) return found;
    return {};
}

class GreyStudy : public RoomTest {
protected:
    GreyStudy() : RoomTest(115) {}

    // What a grid of points over the 3-D picture shows, clear of the buttons and the bar.
    struct Seen {
        int coloured = 0;
        float lightness = 0;
    };
    Seen Look() {
        Bitmap shot = player->Shot();
        Seen seen;
        for (int y = 160; y < 760; y += 24)
            for (int x = 30; x < 510; x += 24) {
                const uint8_t* pixel = &shot.rgba.at(4 * (y * shot.width + x));
                if (pixel[0] != pixel[1] || pixel[1] != pixel[2]) ++seen.coloured;
                seen.lightness += pixel[0] + pixel[1] + pixel[2];
            }
        return seen;
    }
    void TapButton(int number) { player->TapAndSettle(fmt::format("GrpButtonObj/Button{}", number)); }
    void Put(int item, int button) {
        Select(item);
        TapButton(button);
    }
    static ColorGrading& Grading() { return Room115Controller::OfRoom()->Grading(); }
};

TEST_F(GreyStudy, TheRoomIsGreyDarkerWithTheLightOffAndInColourOnceTheMoonsShine) {
    ContinueWith({With(UpToTheMoons(), {kRedMoonPlaced, kGreenMoonPlaced}), {kMoonBlue}});
    Go(110);
    Seen grey = Look();
    EXPECT_EQ(grey.coloured, 0);
    EXPECT_GT(grey.lightness, 0);

    // The light goes out: the same wall, darker, and still grey but for the painting beside the switch, which shows
    // in its own colours what the moons will do.
    player->TapAndSettle("OnDentoButton");
    ASSERT_EQ(player->State()["screen"], 510);
    EXPECT_GT(Look().coloured, 0);
    Named(FindTagged(tag::kRoomController), "MoonStory")->Hide();
    Seen dark = Look();
    EXPECT_EQ(dark.coloured, 0);
    EXPECT_LT(dark.lightness, grey.lightness * 0.6f);

    // The colour comes back over five seconds, and stays on the next entry.
    Go(600);
    Put(kMoonBlue, 3);
    EXPECT_TRUE(Once(kRoomInColour));
    player->Settle();
    EXPECT_EQ(player->State()["screen"], 100);
    EXPECT_EQ(Grading().saturation, 0);
    EXPECT_EQ(Grading().brightness, 0);
    Go(110);
    Seen coloured = Look();
    EXPECT_GT(coloured.coloured, 100);
    Resume();
    Go(110);
    EXPECT_GT(Look().coloured, 100);
    EXPECT_TRUE(Room115Controller::onLight);

    // The next room keeps its own colours.
    player->Enter(101, Player::Entry::New);
    EXPECT_GT(Look().coloured, 100);
}

TEST_F(GreyStudy, TheSwitchAfterTheThirdMoonBringsTheColourAsTheThirdMoonInTheDarkDoes) {
    // Three moons in the light: no colour until the switch puts the light out.
    ContinueWith({UpToTheMoons(), {kMoonRed, kMoonGreen, kMoonBlue}});
    Go(600);
    Put(kMoonRed, 1);
    Put(kMoonGreen, 2);
    // The full stand stirs, all three moons together, to show that it is ready and waits.
    Select(kMoonBlue);
    player->Tap("GrpButtonObj/Button3");
    player->Seconds(0.9f);
    for (int moon = 1; moon <= 3; ++moon)
        EXPECT_NE(Named(FindTagged(tag::kRoomController), fmt::format("StandMoon{}", moon))->Scale(), Vec3(1))
            << "moon " << moon;
    player->Settle();
    EXPECT_TRUE(AreAllEventsSet({kRedMoonPlaced, kGreenMoonPlaced, kBlueMoonPlaced}));
    EXPECT_TRUE(Until(kRoomInColour));
    EXPECT_EQ(Grading().saturation, Room115Controller::kGrey);

    Go(110);
    player->Tap("OnDentoButton");
    player->Seconds(1.2f);
    EXPECT_TRUE(Once(kRoomInColour));
    EXPECT_EQ(player->State()["screen"], kShineScreen);
    player->Settle();
    EXPECT_EQ(Grading().saturation, 0);

    // After that, the switch only darkens the room.
    Go(110);
    player->TapAndSettle("OnDentoButton");
    EXPECT_EQ(player->State()["screen"], kDarkSwitchScreen);
    EXPECT_EQ(Grading().brightness, Room115Controller::kDark);
    EXPECT_EQ(Grading().saturation, 0);
}

// A cradle of the stand takes only its own moon; anything else, or nothing, rocks it where it is seen.
TEST_F(GreyStudy, ACradleRocksAtAnythingButItsOwnMoon) {
    ContinueWith({UpToTheMoons(), {kMoonRed, kGlassBall1}});
    Go(600);
    NodeRef cradle = Named(FindTagged(tag::kRoomController), "Cradle1");
    ASSERT_TRUE(cradle);
    const Vec3 rest = cradle->Euler();
    for (std::optional<int> offered : {std::optional<int>{kGlassBall1}, std::optional<int>{}}) {
        if (offered) Select(*offered);
        player->Tap("GrpButtonObj/Button1");
        player->Seconds(0.1f);
        EXPECT_NE(cradle->Euler(), rest) << "a refusal is seen";
        player->Settle();
    }
    EXPECT_TRUE(Until(kRedMoonPlaced));
    EXPECT_EQ(Bar(), (Items{kMoonRed, kGlassBall1}));
    Put(kMoonRed, 1);
    EXPECT_TRUE(Once(kRedMoonPlaced));

    // A filled cradle no longer shows the moon that it wants, whose mark would stand in front of the moon.
    auto mark = [this](int cradle) { return Named(FindTagged(tag::kRoomController), fmt::format("Ring{}", cradle)); };
    EXPECT_FALSE(mark(1)->IsActive());
    EXPECT_TRUE(mark(2)->IsActive());
    Resume();
    Go(600);
    EXPECT_FALSE(mark(1)->IsActive());
    EXPECT_TRUE(mark(2)->IsActive());
}

// Once the colour is back, the stand is still there to be looked at: its moons stay in their cradles and the view
// stays put, in the light and in the dark, and the light is left as it was.
TEST_F(GreyStudy, TheStandCanBeSeenCloseOnceTheColourIsBack) {
    std::vector<int> events(kRoomInColour);
    std::iota(events.begin(), events.end(), 1);
    ContinueWith({events, {kTelescope}});
    Go(212);
    player->TapAndSettle("ScreenButton600");
    EXPECT_NE(player->State()["screen"], 100);
    EXPECT_NE(player->State()["screen"], 212);
    player->Seconds(1);
    const int stand = player->State()["screen"];
    EXPECT_NE(stand, 100);
    player->TapAndSettle("BackButton");
    EXPECT_EQ(player->State()["screen"], 212);

    Go(110);
    player->TapAndSettle("OnDentoButton");
    Go(520);
    player->TapAndSettle("ScreenButton600");
    player->Seconds(1);
    EXPECT_EQ(player->State()["screen"], stand);
    EXPECT_FALSE(Room115Controller::onLight);
}

// The bare eye sees faint stars through the dark window; the telescope held up to it shows the sky, after which the
// board takes its bright stars. The board refuses them before.
TEST_F(GreyStudy, TheTelescopeAtTheDarkWindowShowsTheSkyThatOpensTheBoard) {
    std::vector<int> events(kTelescopeTaken);
    std::iota(events.begin(), events.end(), 1);
    ContinueWith({events, {kGlassBall1, kGlassBall2, kTelescope}});
    Go(410);
    Put(kGlassBall1, 11);
    Put(kGlassBall2, 12);
    EXPECT_TRUE(Until(kBoardSolved));
    TapButton(11);
    TapButton(12);

    Go(110);
    player->TapAndSettle("OnDentoButton");
    Go(520);
    Select(kTelescope);
    NodeRef sky = Named(FindTagged(tag::kRoomController), "LightOffDemado");
    ASSERT_TRUE(sky);
    TapDrawn(sky);
    player->Settle();
    EXPECT_EQ(player->State()["screen"], 530);
    EXPECT_TRUE(Once(kSkySeen));
    NodeRef constellation = Named(sky, "ScopeSky");
    ASSERT_TRUE(constellation);
    EXPECT_TRUE(constellation->IsActive());
    player->TapAndSettle("BackButton");
    EXPECT_FALSE(constellation->IsActive()) << "the bare eye sees only faint stars";

    Go(410);
    Put(kGlassBall1, 11);
    Put(kGlassBall2, 12);
    EXPECT_TRUE(Once(kBoardSolved));
}

TEST_F(GreyStudy, TheUnfoldedMemoIsUsedUpByThePasswordThatItGives) {
    Begin();
    PlayUpTo(kPasswordSolved);
    EXPECT_EQ(Bar(), Items{kMemoUnfoldedItem});
    Walkthrough(*player).Step();
    ASSERT_TRUE(App::eventInfo[kPasswordSolved]);
    EXPECT_TRUE(Bar().empty());
    Resume();
    EXPECT_TRUE(Bar().empty());
}

TEST_F(GreyStudy, PlacedOwlPartsAndBallsSurviveARestartAndGoWithANewGame) {
    ContinueWith({{kOwlPart1Taken, kOwlPart2Taken, kBall1Taken}, {kOwlPart1, kOwlPart2, kGlassBall1}});
    Go(120);
    Put(kOwlPart1, 2);
    Put(kOwlPart2, 3);
    Go(410);
    Put(kGlassBall1, 11);
    EXPECT_TRUE(Bar().empty());

    Resume();
    EXPECT_EQ(player->Get("R115FukuroPartsPos"), "9019");
    EXPECT_EQ(player->Get("R115GlassBallPos"), "1099");
    EXPECT_TRUE(Bar().empty());
    // Taken back from where they lie.
    Go(120);
    TapButton(3);
    EXPECT_EQ(Bar(), Items{kOwlPart2});
    EXPECT_EQ(player->Get("R115FukuroPartsPos"), "9099");

    Resume(Player::Entry::New);
    EXPECT_TRUE(player->Get("R115FukuroPartsPos").is_null());
    EXPECT_TRUE(player->Get("R115GlassBallPos").is_null());
}

// Each part goes into the socket under its own shape, which the owl shows as the book does: with the four in their
// places the owl opens, whether or not the book was read. A wrong OK shakes its head where it is seen.
TEST_F(GreyStudy, TheOwlOpensWithEachPartUnderItsShapeAndShakesItsHeadAtAnythingElse) {
    std::vector<int> events(kOwlPart4Taken);
    std::iota(events.begin(), events.end(), 1);
    ContinueWith({events, {kOwlPart1, kOwlPart2, kOwlPart3, kOwlPart4}});
    Go(120);
    // An empty socket tapped with no part held rattles, and takes nothing.
    NodeRef socket = Named(FindTagged(tag::kRoomController), "Socket1");
    ASSERT_TRUE(socket);
    const Vec3 home = socket->Position();
    player->Tap("GrpButtonObj/Button1");
    player->Seconds(0.1f);
    EXPECT_NE(socket->Position(), home) << "an empty socket answers a tap";
    player->Settle();
    EXPECT_EQ(socket->Position(), home);
    EXPECT_TRUE(player->Get("R115FukuroPartsPos").is_null());
    // The sockets from the right: circle, diamond, triangle, heart; the first two parts change places.
    Put(kOwlPart1, 2);
    Put(kOwlPart2, 1);
    Put(kOwlPart3, 3);
    Put(kOwlPart4, 4);
    NodeRef ok = FindTagged("UnitShikake")->Find("GrpButtonObj/OKButton");
    EXPECT_GT(FarthestAfterTap("GrpButtonObj/OKButton", [&] { return ok->Position(); }), 1.f) << "a refusal is seen";
    player->Settle();
    EXPECT_TRUE(Until(kOwlSolved));

    TapButton(1);
    TapButton(2);
    Put(kOwlPart1, 1);
    Put(kOwlPart2, 2);
    EXPECT_EQ(player->Get("R115FukuroPartsPos"), "0123");
    player->TapAndSettle("GrpButtonObj/OKButton");
    EXPECT_TRUE(Once(kOwlSolved));
    EXPECT_EQ(player->State()["screen"], kOwlOpenScreen);
}

TEST_F(GreyStudy, DamagedSocketsAndHolesCountAsEmptyAndGiveTheirPiecesBack) {
    struct Case {
        const char *key, *value;
        Items put;
        bool sound;
    };
    const std::vector<Case> cases{
        {"R115FukuroPartsPos", "9019", {kOwlPart1, kOwlPart2}, true},
        {"R115FukuroPartsPos", "90", {kOwlPart1, kOwlPart2}, false},
        {"R115FukuroPartsPos", "4019", {kOwlPart1, kOwlPart2}, false},
        {"R115FukuroPartsPos", "9819", {kOwlPart1, kOwlPart2}, false},
        {"R115FukuroPartsPos", "0019", {kOwlPart1, kOwlPart2}, false},
        {"R115FukuroPartsPos", "9x19", {kOwlPart1, kOwlPart2}, false},
        {"R115GlassBallPos", "1099", {kGlassBall1}, true},
        {"R115GlassBallPos", "10", {kGlassBall1}, false},
        {"R115GlassBallPos", "1999", {kGlassBall1}, false},
        {"R115GlassBallPos", "9810", {kGlassBall1, kGlassBall2}, false},
        {"R115GlassBallPos", "1010", {kGlassBall1, kGlassBall2}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", each.key, each.value));
        options.saved = {{each.key, std::string(each.value)}};
        ContinueWith({{kOwlPart1Taken, kOwlPart2Taken, kBall1Taken, kBall2Taken}, {}, each.put});
        EXPECT_EQ(Bar(), each.sound ? Items{} : each.put);
        // The board still plays: a part goes into its socket, a ball into its hole.
        bool owl = std::string_view(each.key) == "R115FukuroPartsPos";
        Go(owl ? 120 : 410);
        if (each.sound) continue;
        Put(each.put[0], 1);
        EXPECT_EQ(player->Get(each.key), owl ? "0999" : (each.put[0] == kGlassBall1 ? "0099" : "9900"));
    }
}

TEST_F(GreyStudy, ATintedCloseUpReplacedWithoutClosingGivesTheFrameItsColourBack) {
    ContinueWith({UpToTheMoons(), {kMoonRed, kMoonGreen}});
    const Color untinted = ZoomFrameColor();
    TapCell(0);
    TapCell(0);
    EXPECT_NE(ZoomFrameColor(), untinted);
    // The green moon's close-up takes the red one's place with no close step between them.
    TapCell(1);
    TapCell(1);
    EXPECT_NE(ZoomFrameColor(), untinted);
    Walkthrough(*player).CloseBoards();
    EXPECT_EQ(ZoomFrameColor(), untinted);
}

TEST_F(GreyStudy, EachDialWheelOpensAtItsPositionOrHalfATurnOnAndNowhereElse) {
    struct Case {
        std::array<int, 6> positions;
        bool opens;
    };
    // The answer is 1, 3, 2, 3, 2, 1 of eight positions.
    for (const Case& c :
         {Case{{1, 3, 2, 3, 2, 1}, true}, Case{{5, 7, 6, 7, 6, 5}, true}, Case{{1, 7, 6, 3, 2, 5}, true},
          Case{{2, 3, 2, 3, 2, 1}, false}, Case{{5, 7, 6, 7, 6, 4}, false}, Case{{3, 1, 2, 3, 2, 1}, false}}) {
        std::vector<int> events(kDialClueSeen);
        std::iota(events.begin(), events.end(), 1);
        ContinueWith({events, {}});
        Go(440);
        for (int wheel = 0; wheel < 6; ++wheel)
            for (int tap = 0; tap < c.positions[wheel]; ++tap) TapButton(wheel + 1);
        player->TapAndSettle("OKButton");
        EXPECT_EQ(App::eventInfo[kDialSolved], c.opens) << fmt::format("{}", fmt::join(c.positions, ", "));
    }
}

// The three ribbons are cut together, so the scissors on any bow cut them.
TEST_F(GreyStudy, TheScissorsCutTheRibbonsFromEveryBow) {
    for (int ribbon = 1; ribbon <= 3; ++ribbon) {
        SCOPED_TRACE(ribbon);
        ContinueWith(
            {{kShapeClueSeen, kShapeBoxOpen, kPicturePartTaken, kPicturePartPlaced, kPictureSolved, kScissorsTaken},
             {kScissors}});
        Go(210);
        Select(kScissors);
        NodeRef bow = Named(FindTagged(tag::kRoomController), fmt::format("Ribbon{}", ribbon));
        ASSERT_TRUE(bow);
        TapDrawn(bow);
        player->Settle();
        EXPECT_TRUE(Once(kRibbonsCut));
    }
}

// Both clues are read as drawn: the candles from left to right, the cards' poster row by row from the top left as the
// tray lies before the player. The presses come quickly, an eighth of a second apart.
TEST_F(GreyStudy, TheCandlesAndTheCardsTakeTheirCluesAsDrawnFromQuickPresses) {
    std::vector<int> events(kHeightClueSeen);
    std::iota(events.begin(), events.end(), 1);
    std::erase_if(events, [](int event) { return event == kCardsSolved || event == kBall1Taken; });
    ContinueWith({events, {}});
    constexpr float kQuick = 0.12f;

    Go(380);
    for (auto [button, height] : {std::pair{1, 3}, {2, 1}, {3, 4}, {4, 2}})
        for (int tap = 0; tap < height; ++tap) {
            player->Tap(fmt::format("GrpButtonObj/Button{}", button));
            player->Seconds(kQuick);
        }
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(Once(kHeightsSolved));

    Go(370);
    std::vector<Vec3> cards;
    NodeRef room = FindTagged(tag::kRoomController);
    for (int card = 1; card <= 8; ++card)
        cards.push_back(Camera::Main()->ToScreen(Named(room, fmt::format("Card{}", card))->WorldPosition()));
    std::ranges::sort(cards, [](Vec3 a, Vec3 b) { return std::abs(a.y - b.y) > 20 ? a.y < b.y : a.x < b.x; });
    // The poster: red, black, red, black over black, red, red, black. A card turns black at one tap, red at two.
    const std::array<int, 8> taps{2, 1, 2, 1, 1, 2, 2, 1};
    for (size_t card = 0; card < cards.size(); ++card)
        for (int tap = 0; tap < taps[card]; ++tap) {
            player->Tap(Vec2(cards[card]));
            player->Seconds(kQuick);
        }
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(Once(kCardsSolved));
}

// A stranger reads each clue where it shows, in grey, and enters it: the lock opens at once. The shapes and the suits
// read from across the room, the mirrored digits from wherever the picture is seen whole, the candles from across the
// room or close up, the books from their close-up, while the room is still grey.
TEST_F(GreyStudy, EachLockTakesItsRightAnswerInGreyWhereverItsClueWasRead) {
    struct Case {
        int lock;
        std::vector<int> unseen;
        int clue;  // the screen looked at first, or 0
    };
    for (const Case& c : {Case{kShapeBoxOpen, {kShapeClueSeen}, 0}, Case{kMirrorLockOpen, {kMirrorClueSeen}, 0},
                          Case{kCardsSolved, {kRoomInColour, kCardClueSeen}, 0},
                          Case{kHeightsSolved, {kRoomInColour, kHeightClueSeen}, 382},
                          Case{kHeightsSolved, {kRoomInColour, kHeightClueSeen}, 0},
                          Case{kNumeralsSolved, {kRoomInColour, kNumeralClueSeen}, 340}}) {
        SCOPED_TRACE(c.lock);
        std::vector<int> events(c.lock - 1);
        std::iota(events.begin(), events.end(), 1);
        std::erase_if(events, [&](int event) { return std::ranges::find(c.unseen, event) != c.unseen.end(); });
        ContinueWith({events, {}});
        if (c.clue) Go(c.clue);
        EXPECT_NO_THROW(Walkthrough(*player).Play(c.lock));
        player->Settle();
        EXPECT_TRUE(App::eventInfo[c.lock]);
        EXPECT_EQ(Grading().saturation, Room115Controller::kGrey);
    }
}

}  // namespace
}  // namespace doors::r115
