#include "engine/draw/camera.h"
#include "rooms/r111/controller.h"
#include "rooms/r111/sizes.h"
#include "support/room_test.h"

namespace doors {
namespace {

using namespace r111;

class StorybookRoom : public RoomTest {
public:
    StorybookRoom() : RoomTest(111) {}

    void TapOn(int screen, std::string_view area, std::optional<int> item = {}) {
        Go(screen);
        if (item) Select(*item);
        player->TapAndSettle(area);
    }
    // Opens the item's zoom board, with another item selected if one is given, and taps the model.
    void TapModel(int itemNo, std::optional<int> with = {}) {
        Walkthrough walkthrough(*player);
        walkthrough.Zoom(itemNo);
        if (with) walkthrough.Select(*with);
        player->TapAndSettle("ItemButton");
    }
};

// Events of a game that has just brought the soldiers before the queen.
const std::vector<int> kUpToSoldiers{
    kCardsSeen,      kCardBoxOpen,    kStorybookTaken,      kMacaronMenuSeen, kMacaronBoxOpen, kBookmarkTaken,
    kCookieBoxOpen,  kBookOpened,     kCookieButtonsSolved, kBoxTaken,        kPageTurned,     kHeartMatTurnedUp,
    kBottleClueSeen, kBottlesSolved,  kFrameTaken,          kFrameHung,       kFrameBig,       kCatInFrame,
    kWinksSeen,      kWinkLockSolved, kBoxKeyTaken,         kBoxBig,          kBoxOpened,      kTrumpetTaken,
    kTrumpetSmall,   kTrumpetGiven,   kFlagsSeen,           kPageSeen,        kFlagLockSolved, kPotTaken,
    kTeaPoured,      kTeaCupClueRead, kSoldiersCame,        kBookmarkTurned};

std::vector<int> With(std::vector<int> events, std::initializer_list<int> more) {
    events.insert(events.end(), more);
    return events;
}

// The key goes in, and the game is quit before the door of the page has opened: the storybook still leads there.
TEST_F(StorybookRoom, AQuitRightAfterTheKeyWentInStillReachesTheClear) {
    ContinueWith({With(kUpToSoldiers, {kQueenShowedSpades, kSoldiersSolved, kLastKeyTaken, kKeySmall, kLastKeyUsed}),
                  {kStorybook}});
    ASSERT_FALSE(IsEventSet(kRoomClearedEvent));
    Finish();
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
}

// A tap on the mouse shows its whole jump on the mushrooms, from the garden's side of the hedge: it stays in the
// picture from its shelf to its last hop.
TEST_F(StorybookRoom, TheMousesJumpIsSeenFromItsShelfToItsLastHop) {
    ContinueWith({{}, {}});
    Go(100);
    player->Tap("ScreenButton130");
    NodeRef mouse = RoomObject(kMousePath);
    Rect seen = Camera::Main()->PixelRect();
    for (int tenth = 1; tenth <= 100; ++tenth) {
        player->Seconds(0.1f);
        if (App::nowScreenNo != 130) break;
        if (tenth == 1) {
            EXPECT_GT(Camera::Main()->GetNode().WorldPosition().z, mouse->WorldPosition().z) << "on the garden's side";
        }
        Vec3 at = Camera::Main()->ToScreen(mouse->WorldPosition() + Vec3(0, 0.3f, 0));
        EXPECT_TRUE(at.z > 0 && seen.Contains({at.x, at.y})) << "at " << tenth / 10.f << " s";
    }
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 240) << "it ends on the mushrooms";
}

// The first winks were cut short by a quit: the lock that they are the clue of still opens, once a tap on the cat
// has shown them to their end.
TEST_F(StorybookRoom, WinksSeenAgainOnATapCountAsSeen) {
    std::vector<int> events(kUpToSoldiers.begin(), kUpToSoldiers.begin() + 18);
    ContinueWith({events, {}, {kFrame}});
    ASSERT_TRUE(IsEventSet(kCatInFrame));
    ASSERT_FALSE(IsEventSet(kWinksSeen));
    Go(kFrameScreen);
    player->Tap("R111ShikakeNekoScreen");
    player->Seconds(5);
    EXPECT_FALSE(IsEventSet(kWinksSeen)) << "halfway through";
    player->Seconds(5);
    EXPECT_TRUE(IsEventSet(kWinksSeen));
}

// Each lock takes its right answer once its clue has been read from the wide view that shows it whole: the bottle
// drawing beside the lifted heart mat, the bunting above the hat, and the menu beside the macaron box.
TEST_F(StorybookRoom, LocksTakeTheirAnswerOnceTheClueWasReadFromTheWiderView) {
    struct Row {
        std::vector<int> events;
        int readFrom, solved;
    };
    const auto first = [](size_t n) { return std::vector<int>(kUpToSoldiers.begin(), kUpToSoldiers.begin() + n); };
    const std::vector<Row> rows{{{}, 100, kCardBoxOpen},
                                {With(first(26), {kPageSeen}), 500, kFlagLockSolved},
                                {first(12), 250, kBottlesSolved},
                                {first(3), 150, kMacaronBoxOpen}};
    for (const Row& row : rows) {
        ContinueWith({row.events, {kStorybook}});
        Go(row.readFrom);
        Walkthrough(*player).Play(row.solved);
        EXPECT_TRUE(IsEventSet(row.solved)) << "read from screen " << row.readFrom;
    }
}

// The bottles and the cookie drawer take their right answer as soon as their clue can have been read: the drawing
// under the mat before the storybook's page is turned, the card's back before the book or the cookie box is opened.
TEST_F(StorybookRoom, LocksTakeTheirAnswerOnceTheirOwnClueWasRead) {
    struct Row {
        std::vector<int> events, clue;
        int solved;
    };
    const std::vector<Row> rows{
        {{kCardsSeen}, {kHeartMatTurnedUp}, kBottlesSolved},
        {{kCardsSeen, kCardBoxOpen, kStorybookTaken, kMacaronMenuSeen, kMacaronBoxOpen, kBookmarkTaken},
         {kBookmarkTurned},
         kCookieButtonsSolved},
    };
    for (const Row& row : rows) {
        ContinueWith({row.events, {kStorybook, kBookmark}});
        for (int step : row.clue) Walkthrough(*player).Play(step);
        ASSERT_FALSE(IsEventSet(kPageTurned));
        ASSERT_FALSE(IsEventSet(kBookOpened));
        ASSERT_FALSE(IsEventSet(kCookieBoxOpen));
        Walkthrough(*player).Play(row.solved);
        EXPECT_TRUE(IsEventSet(row.solved)) << "lock of event " << row.solved;
    }
}

// The rabbit beside the shut watch takes its trumpet there as in its own close view, and plays.
TEST_F(StorybookRoom, TheRabbitBesideTheShutWatchTakesItsTrumpet) {
    const auto first = [](size_t n) { return std::vector<int>(kUpToSoldiers.begin(), kUpToSoldiers.begin() + n); };
    ContinueWith({first(25), {kStorybook, kTrumpet}});
    TapOn(718, "R111ShikakeUsagiScreen", kTrumpet);
    EXPECT_TRUE(IsEventSet(kTrumpetGiven));
}

// The watch by the rabbit answers a tap at every stage: shut, it shows itself close up with the rabbit beside it,
// and once the rabbit has its trumpet it leads to the clock's lock.
TEST_F(StorybookRoom, TheWatchLeadsCloseUpWhileShutAndToItsLockOnceOpen) {
    const auto first = [](size_t n) { return std::vector<int>(kUpToSoldiers.begin(), kUpToSoldiers.begin() + n); };
    ContinueWith({first(25), {}});
    ASSERT_FALSE(IsEventSet(kTrumpetGiven));
    TapOn(200, "ScreenButton718");
    EXPECT_EQ(App::nowScreenNo, kShutWatchScreen);
    ContinueWith({first(26), {}});
    ASSERT_TRUE(IsEventSet(kTrumpetGiven));
    TapOn(200, "ScreenButton720");
    EXPECT_EQ(App::nowScreenNo, kClockLockScreen);
}

// The corner of paper that peeks out from under the heart mat goes once the mat is up: the drawing lies there alone.
TEST_F(StorybookRoom, TheCornerUnderTheMatGivesWayToTheDrawing) {
    ContinueWith({std::vector<int>(kUpToSoldiers.begin(), kUpToSoldiers.begin() + 11), {kStorybook}});
    EXPECT_TRUE(RoomObject(kMatCluePeekPath)->IsActive());
    EXPECT_FALSE(RoomObject(kMatCluePath)->IsActive());
    Walkthrough(*player).Play(kHeartMatTurnedUp);
    EXPECT_FALSE(RoomObject(kMatCluePeekPath)->IsActive());
    EXPECT_TRUE(RoomObject(kMatCluePath)->IsActive());
}

// A lit cookie, tapped again, goes out with every one pressed after it, so that a slip is mended without starting
// over; the right five then open the drawer.
TEST_F(StorybookRoom, ALitCookieTappedAgainGoesOutWithThoseAfterIt) {
    ContinueWith({With(std::vector<int>(kUpToSoldiers.begin(), kUpToSoldiers.begin() + 8), {kBookmarkTurned}),
                  {kStorybook, kBookmarkTurnedOver}});
    Go(610);
    for (const char* cookie : {"Cookie3", "Cookie8", "Cookie5", "Cookie2", "Cookie5"}) player->TapAndSettle(cookie);
    for (const char* cookie : {"Cookie4", "Cookie1", "Cookie6", "OKButton"}) player->TapAndSettle(cookie);
    EXPECT_TRUE(IsEventSet(kCookieButtonsSolved));
}

// Two bottles that change places both come to rest on the shelf, neither left raised as if still picked.
TEST_F(StorybookRoom, SwappedBottlesBothComeToRest) {
    ContinueWith({std::vector<int>(kUpToSoldiers.begin(), kUpToSoldiers.begin() + 13), {kStorybook}});
    Go(kBottleScreen);
    NodeRef bottles = FindTagged(tag::kRoomController)->Find(kBottlePath);
    const float rest = bottles->Find("r111_bin0")->Position().y;
    player->TapAndSettle("Bottle1");
    player->TapAndSettle("Bottle3");
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(bottles->Find(fmt::format("r111_bin{}", i))->Position().y, rest, 1e-4f) << "bottle " << i;
}

TEST_F(StorybookRoom, SoldiersHoldTheWayWhileOneFliesStandUpAfterAWrongOrderAndGiveTheKeyForTheRightOne) {
    ContinueWith({With(kUpToSoldiers, {kQueenShowedSpades}), {kStorybook}});
    Go(kQueenScreen);
    NodeRef third = FindTagged(tag::kRoomController)->Find(kTrumpPath)->Find("r111_trump_hei3");
    const Vec3 stood = third->WorldPosition();
    player->Tap("Soldier3");
    EXPECT_TRUE(App::onMoveLock) << "no way out while the soldier is in the air";
    player->Settle();
    EXPECT_FALSE(App::onMoveLock);
    EXPECT_LT(glm::distance(third->WorldPosition(), stood), 0.3f) << "a knocked soldier lies where it stood, in sight";
    for (const char* soldier : {"Soldier1", "Soldier5", "Soldier9", "Soldier12"}) player->TapAndSettle(soldier);
    EXPECT_FALSE(IsEventSet(kSoldiersSolved));
    EXPECT_TRUE(player->CanTap("Soldier3")) << "all stand again";

    for (const char* soldier : {"Soldier1", "Soldier2", "Soldier10", "Soldier12", "Soldier7"})
        player->TapAndSettle(soldier);
    EXPECT_TRUE(IsEventSet(kSoldiersSolved));
    player->Seconds(4);
    EXPECT_EQ(App::nowScreenNo, kLastKeyScreen);
}

// Quick taps in the queen's order, each while the soldier before is still falling, all count.
TEST_F(StorybookRoom, QuickTapsOnTheSoldiersAreKeptUntilTheOneBeforeHasLanded) {
    ContinueWith({With(kUpToSoldiers, {kQueenShowedSpades}), {kStorybook}});
    Go(kQueenScreen);
    for (const char* soldier : {"Soldier1", "Soldier2", "Soldier10", "Soldier12", "Soldier7"}) {
        player->Tap(soldier);
        player->Seconds(0.1f);
    }
    player->Settle();
    EXPECT_TRUE(IsEventSet(kSoldiersSolved));
}

// The queen shows her cards one at a time, and afterwards her balloon keeps all five, so that the order can be read
// from a view at rest; it goes once the soldiers have let her go.
TEST_F(StorybookRoom, TheQueensOrderStaysInHerBalloonBetweenShowings) {
    ContinueWith({kUpToSoldiers, {kStorybook}});
    Go(kQueenScreen);
    player->Settle();
    ASSERT_TRUE(IsEventSet(kQueenShowedSpades));
    NodeRef row = FindTagged(tag::kUnitShikake)->Find("../SpadeRow");
    EXPECT_TRUE(row->IsActiveSelf()) << "after her first showing";
    player->Tap("Queen");
    player->Seconds(1);
    EXPECT_FALSE(row->IsActiveSelf()) << "while she shows them one at a time";
    player->Settle();
    EXPECT_TRUE(row->IsActiveSelf()) << "after a showing asked for";
}

// The open storybook shows an arrow that turns its page, even from the close look at its bookmark's place, and one
// that turns it back.
TEST_F(StorybookRoom, TheOpenBooksArrowTurnsItsPageEvenFromTheBookmarksCloseLook) {
    ContinueWith({std::vector<int>(kUpToSoldiers.begin(), kUpToSoldiers.begin() + 10), {kStorybook}});
    ASSERT_FALSE(IsEventSet(kPageTurned));
    TapModel(kStorybook);
    player->TapAndSettle("ZoomShioriButton");
    player->TapAndSettle("NextPageButton");
    EXPECT_TRUE(IsEventSet(kPageTurned));
    EXPECT_FALSE(FindTagged("ZoomItemBoard")->Find("NextPageButton")->IsActive());
    player->TapAndSettle("PrevPageButton");
    EXPECT_TRUE(FindTagged("ZoomItemBoard")->Find("NextPageButton")->IsActive());
}

// The mat turns up at a tap on it, its flap or the paper's corner, whether or not the book has been read yet.
TEST_F(StorybookRoom, TheMatTurnsUpAtATapBeforeTheBookIsRead) {
    ContinueWith({{}, {}});
    Go(250);
    player->TapAndSettle("SendMessageButton");
    EXPECT_TRUE(IsEventSet(kHeartMatTurnedUp));
}

// The empty hook for the frame is no lock, nor is the shut watch, which waits for the rabbit: neither shows the
// padlock.
TEST_F(StorybookRoom, NeitherTheEmptyHookNorTheShutWatchShowsThePadlock) {
    const auto padlockShown = [] { return InterfaceObject("GameUIObj/GameUICanvas/MenuObj/LockImageObj")->IsActive(); };
    ContinueWith({{}, {}});
    Go(kFrameScreen);
    EXPECT_FALSE(padlockShown()) << "the hook";
    Go(kShutWatchScreen);
    player->Tap("SendMessageButton");
    for (int frame = 0; frame < 30; ++frame) {
        player->Frames(1);
        EXPECT_FALSE(padlockShown()) << "the watch";
    }
}

// The soldiers' rack shows the padlock while the soldiers stand there to be knocked over, and not once they have let
// the queen go: nothing is left locked there.
TEST_F(StorybookRoom, TheRackShowsThePadlockOnlyWhileItsSoldiersWait) {
    const auto padlockShown = [] { return InterfaceObject("GameUIObj/GameUICanvas/MenuObj/LockImageObj")->IsActive(); };
    ContinueWith({kUpToSoldiers, {kStorybook}});
    Go(kQueenScreen);
    EXPECT_TRUE(padlockShown()) << "the soldiers wait";
    ContinueWith({With(kUpToSoldiers, {kQueenShowedSpades, kSoldiersSolved, kLastKeyTaken}), {kStorybook, kLastKey}});
    Go(kQueenScreen);
    EXPECT_FALSE(padlockShown()) << "the soldiers are done";
}

// Each use that wants a size refuses the others, and keeps the item and every flag as they were; sizes are saved,
// so they stand as they were after the room is entered again.
TEST_F(StorybookRoom, UsesThatWantASizeRefuseTheOthersAndSizesSurviveReEntry) {
    struct Row {
        std::vector<int> size;
        int item;
        std::function<void(StorybookRoom&)> use;
        int refused;
    };
    const std::vector<int> beforeBox(kUpToSoldiers.begin(), kUpToSoldiers.begin() + 21);
    const std::vector<int> beforeTrumpet(kUpToSoldiers.begin(), kUpToSoldiers.begin() + 25);
    const std::vector<Row> rows{
        {{}, kBox, [](StorybookRoom& t) { t.TapModel(kBox, kBoxKey); }, kBoxOpened},
        {{kBoxSmall}, kBox, [](StorybookRoom& t) { t.TapModel(kBox, kBoxKey); }, kBoxOpened},
        {{}, kTrumpet, [](StorybookRoom& t) { t.TapOn(700, "R111ShikakeUsagiScreen", kTrumpet); }, kTrumpetGiven},
        {{kTrumpetBig},
         kTrumpet,
         [](StorybookRoom& t) { t.TapOn(700, "R111ShikakeUsagiScreen", kTrumpet); },
         kTrumpetGiven},
    };
    for (const Row& row : rows) {
        std::vector<int> events = row.item == kBox ? beforeBox : beforeTrumpet;
        events.erase(std::remove(events.begin(), events.end(), kBoxBig), events.end());
        events.erase(std::remove(events.begin(), events.end(), kTrumpetSmall), events.end());
        events.insert(events.end(), row.size.begin(), row.size.end());
        ContinueWith({events, row.item == kBox ? std::vector<int>{kBox, kBoxKey} : std::vector<int>{kTrumpet}});
        const auto flags = App::eventInfo;
        row.use(*this);
        player->Seconds(6);
        EXPECT_FALSE(IsEventSet(row.refused)) << "item " << row.item;
        EXPECT_EQ(App::eventInfo, flags) << "item " << row.item;
        EXPECT_TRUE(IsItemHeld(row.item)) << "item " << row.item;
    }

    Resume();
    EXPECT_EQ(SizeOf(kTrumpet), Size::Big) << "after re-entry";
}

// The key on a box of the wrong size is refused, and the refusal stays in sight once all is still again: the key
// stuck short under a red cross, until the next tap, which tries again, or until the board closes.
TEST_F(StorybookRoom, TheKeyRefusedByTheBoxStaysShownUntilTheNextTap) {
    std::vector<int> events(kUpToSoldiers.begin(), kUpToSoldiers.begin() + 21);
    std::erase(events, kBoxBig);
    ContinueWith({events, {kBox, kBoxKey}});
    TapModel(kBox, kBoxKey);
    player->Settle();
    // The crosses in sight anywhere on the item's board.
    std::function<int(const NodeRef&)> crosses = [&](const NodeRef& node) {
        int count = node->Name() == "Batu" && node->IsActive() ? 1 : 0;
        for (const NodeRef& child : node->Children()) count += crosses(child);
        return count;
    };
    const NodeRef scene = GameplayController::Instance()->ItemCameraGroup();
    EXPECT_EQ(crosses(scene), 1) << "after the refusal has played";
    EXPECT_FALSE(IsEventSet(kBoxOpened));
    player->TapAndSettle("ItemButton");
    EXPECT_EQ(crosses(scene), 1) << "the second try is refused in its turn, and the first cross has gone";
    EXPECT_FALSE(IsEventSet(kBoxOpened));
    player->TapAndSettle("CloseButton");
    EXPECT_EQ(crosses(scene), 0) << "the board has closed";
}

// Once the queen has gone, a tap on her throne leads close to what she left there, the key and her note, and her
// balloon no longer shows.
TEST_F(StorybookRoom, TheEmptyThroneLeadsToTheQueensNote) {
    ContinueWith({With(kUpToSoldiers, {kQueenShowedSpades, kSoldiersSolved, kLastKeyTaken}), {kStorybook, kLastKey}});
    Go(kQueenScreen);
    player->TapAndSettle("Queen");
    EXPECT_EQ(App::nowScreenNo, kLastKeyScreen);
    EXPECT_TRUE(RoomObject("r111_queen_note")->IsActive());
}

// A screen that is left while the work that it started runs on is not called back: the rabbit's refusal ends in the
// room, and nothing reaches the screen that is gone.
TEST_F(StorybookRoom, WorkThatOutlivesItsScreenDoesNotCallItBack) {
    const std::vector<int> beforeTrumpet(kUpToSoldiers.begin(), kUpToSoldiers.begin() + 24);
    ContinueWith({beforeTrumpet, {kTrumpet}});
    Go(700);
    Select(kTrumpet);
    player->Tap("R111ShikakeUsagiScreen");
    player->Seconds(1);
    GoToScreen(200);
    player->Seconds(4);
    EXPECT_TRUE(IsItemHeld(kTrumpet));
    EXPECT_FALSE(App::onMoveLock) << "the refusal ended its cut-scene";
}

}  // namespace
}  // namespace doors
