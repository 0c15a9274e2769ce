#include <set>

#include "core/state/tags.h"
#include "engine/draw/camera.h"
#include "engine/motion/animator.h"
#include "rooms/r118/controller.h"
#include "rooms/r118/names.h"
#include "support/room_test.h"
#include "tools/playtest/walkthrough/conditions.h"
#include "ui/hints/hint_number.h"

namespace doors::r118 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMonakaScreen = 230, kCylinderScreen = 517, kDiceScreen = 855, kBirdHouseScreen = 810,
              kBirdBoxScreen = 821;

// The house of sweets, played from saves that its own steps would leave.
class SweetsHouse : public RoomTest {
protected:
    SweetsHouse() : RoomTest(118) {}

    // Every event of the hint order up to, but not including, `next`, and those given besides.
    static std::vector<int> Before(int next, std::initializer_list<int> also = {}) {
        static const std::vector<int> kOrder{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 57, 17, 18, 19,
                                             20, 21, 58, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38,
                                             39, 40, 41, 42, 43, 44, 45, 46, 48, 49, 50, 51, 52, 60, 61, 53, 54, 55};
        std::vector<int> events;
        for (int event : kOrder) {
            if (event == next) break;
            events.push_back(event);
        }
        events.insert(events.end(), also);
        return events;
    }
    static NodeRef Mechanism(std::string_view path) { return RoomObject(path); }
    // The first node at or under `node` whose name begins with `name`.
    static NodeRef Named(NodeRef node, std::string_view name) {
        if (node->Name().starts_with(name)) return node;
        for (NodeRef child : node->Children())
            if (NodeRef found = Named(child, name)) return found;
        return {};
    }
    static int HintNo() { return GetHintNo::SetHintNo(Const::STAGE::ROOM118); }
    static std::vector<NodeRef> Birds() {
        std::vector<NodeRef> birds;
        for (NodeRef child : RoomObject(kBirdPath)->Children())
            if (child->Name() == "r118_chara_bird" && !child->IsDestroyed()) birds.push_back(child);
        return birds;
    }
};

// A lid opens once: a tap on an open box changes nothing, and the fifth lid ends the boxes at the tap itself.
TEST_F(SweetsHouse, EachMonakaLidOpensOnceAndTheFifthEndsTheBoxesAtTheTap) {
    ContinueWith({Before(kMonaka1Open), {kMallet}});
    Go(kMonakaScreen);
    player->TapAndSettle("Monaka1");
    EXPECT_FALSE(IsEventSet(kMonaka1Open)) << "without the mallet the lid only rocks";
    Select(kMallet);
    for (std::string_view box : {"Monaka1", "Monaka2", "Monaka3", "Monaka4"}) player->TapAndSettle(box);
    NodeRef lid = Mechanism("ShikakeObj/ShikakeWagashiHusen/r118_monaka_futa1");
    const Quat opened = lid->Rotation();
    const Vec3 at = lid->Position();
    player->TapAndSettle("Monaka1");
    EXPECT_NEAR(std::abs(glm::dot(lid->Rotation(), opened)), 1, 1e-5) << "an open lid is not turned again";
    EXPECT_EQ(lid->Position(), at);
    EXPECT_FALSE(IsEventSet(kAllMonakaOpen));
    EXPECT_TRUE(IsItemTaken(kMallet) && ItemState(kMallet) != Const::ItemInfo::DELETE_ITEM) << "four keep the mallet";

    player->Tap("Monaka5");
    EXPECT_TRUE(IsEventSet(kAllMonakaOpen)) << "saved at the tap, not when the lid lands";
    EXPECT_EQ(ItemState(kMallet), Const::ItemInfo::DELETE_ITEM);
    player->Settle();
    Resume();
    EXPECT_TRUE(IsEventSet(kAllMonakaOpen));
}

// The cylinder keeps the last five steps with the position each leaves; OK while it turns is ignored, and a wrong
// OK turns it back to rest and empties the steps.
TEST_F(SweetsHouse, TheCylinderKeepsTheLastFiveStepsAndOKWaitsForTheTurn) {
    ContinueWith({Before(kJigsawOpened, {kJigsawComplete})});
    Go(kCylinderScreen);
    for (std::string_view turn : {"LeftButton", "LeftButton", "RightButton", "RightButton", "RightButton"})
        player->TapAndSettle(turn);
    EXPECT_THAT(UnitEntry(), ElementsAre(13, 12, 23, 20, 21)) << "L3 L2 R3 R0 R1";
    player->Tap("RightButton");
    player->Tap("OKButton");
    player->Settle();
    EXPECT_THAT(UnitEntry(), ElementsAre(12, 23, 20, 21, 22)) << "OK during the turn is ignored; L3 is dropped";
    NodeRef cylinder = RoomObject(kCylinderPath);
    EXPECT_NEAR(cylinder->Euler().z, 180, 1e-2) << "two steps to the right stand at -180";

    player->TapAndSettle("OKButton");
    EXPECT_THAT(UnitEntry(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_NEAR(std::abs(glm::dot(cylinder->Rotation(), Quat(1, 0, 0, 0))), 1, 1e-4) << "back at rest";
    EXPECT_FALSE(IsEventSet(kJigsawOpened));

    for (std::string_view turn : {"RightButton", "RightButton", "RightButton", "LeftButton", "RightButton"})
        player->TapAndSettle(turn);
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kJigsawOpened));
}

// The scroll reads from the south wall's own view, so the lantern box takes its order, pressed in one quick burst,
// without a close look at the scroll first.
TEST_F(SweetsHouse, TheLanternBoxTakesAQuickBurstOnceTheScrollIsSeenFromTheWall) {
    ContinueWith({{}});
    Go(300);
    Go(311);
    for (std::string_view key : {"Button2", "Button1", "Button4", "Button3"}) player->Tap(key);
    player->Settle();
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kLanternButtonsSolved));
}

// Quick taps on the counter's tiles all count, each tile turning on from where the last left it, and an OK among
// them judges once they have played.
TEST_F(SweetsHouse, QuickTapsOnTheCounterTilesAllCountAndOKWaitsForThem) {
    ContinueWith({Before(kCounterPanelSolved)});
    Go(180);
    const std::vector<int> start = UnitEntry();
    for (int tap = 0; tap < 3; ++tap) player->Tap("Tile1");
    player->Tap("Tile2");
    player->Settle();
    std::vector<int> entry = UnitEntry();
    EXPECT_EQ(entry[0], (start[0] + 3) % 5);
    EXPECT_EQ(entry[1], (start[1] + 1) % 5);

    // The answer, with the last tile's taps and OK in one burst.
    const std::vector<int> answer{2, 2, 2, 1, 1, 1, 0, 0, 0, 4, 4, 4};
    for (int tile = 0; tile < 11; ++tile)
        while (UnitEntry()[tile] != answer[tile]) player->TapAndSettle(fmt::format("Tile{}", tile + 1));
    for (int tap = 0; tap < (answer[11] - UnitEntry()[11] + 5) % 5; ++tap) player->Tap("Tile12");
    player->Tap("OKButton");
    player->Settle();
    EXPECT_TRUE(IsEventSet(kCounterPanelSolved));
}

// A quick run of taps over the lower rows, several on each tile as a player sets them, turns every tile as often as
// it was tapped.
TEST_F(SweetsHouse, AQuickRunOverTheLowerTilesTurnsEachOneAsOftenAsTapped) {
    ContinueWith({Before(kCounterPanelSolved)});
    Go(180);
    const std::vector<int> start = UnitEntry();
    for (int tile = 7; tile <= 12; ++tile)
        for (int tap = 0; tap < 3; ++tap) {
            player->Tap(fmt::format("Tile{}", tile));
            player->Frames(1);
        }
    player->Settle();
    const std::vector<int> entry = UnitEntry();
    for (int tile = 0; tile < 12; ++tile)
        EXPECT_EQ(entry[tile], (start[tile] + (tile >= 6 ? 3 : 0)) % 5) << "tile " << tile + 1;
}

// The joined memo already reads ANKO in the hand, so the bookshelf takes the word before the memo is hung.
TEST_F(SweetsHouse, TheBookshelfTakesTheWordBeforeTheMemoIsHung) {
    ContinueWith({Before(kMemoHung), {kMemoWhole}});
    Go(240);
    // From A: N is 13 letters on, K 10 and O 14.
    for (auto [wheel, steps] : {std::pair{2, 13}, {3, 10}, {4, 14}})
        for (int step = 0; step < steps; ++step) player->Tap(fmt::format("DownButton{}", wheel));
    player->Settle();
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kBookshelfSolved));
    EXPECT_FALSE(IsEventSet(kMemoHung));
}

// After the dice fall, the tray beside the lock leads to the view from above without leaving the screen first.
TEST_F(SweetsHouse, TheTrayLeadsToTheDiceFacesOnTheVisitThatDropsThem) {
    ContinueWith({Before(kDiceDropped)});
    Go(kDiceScreen);
    player->TapAndSettle("DiceShelf");
    player->Seconds(1.5f);
    player->TapAndSettle("DiceTray");
    EXPECT_EQ(App::nowScreenNo, 857);
}

// The climb locks navigation at the tap, a second tap meanwhile is ignored, and it ends in the loft.
TEST_F(SweetsHouse, TheClimbLocksAtOnceAndTakesOneTap) {
    ContinueWith({Before(kCastellaClueSeen)});
    Go(kStairsScreen);
    player->Tap("Stairs");
    player->Frames(2);
    EXPECT_TRUE(App::onMoveLock);
    EXPECT_FALSE(player->CanTap("BackButton"));
    SendToRoom("AgaruKaidan");
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, kLoftScreen);
    EXPECT_FALSE(App::onMoveLock);
    EXPECT_TRUE(IsEventSet(kLoftSeen));
}

// In the stairs' own view every riser's holes open the marks, the top row too; only the arrow board climbs.
TEST_F(SweetsHouse, TheStairsHolesOpenTheMarksAndOnlyTheArrowClimbs) {
    ContinueWith({Before(kStairsPanelSolved)});
    for (int mark : {1, 6, 31, 36}) {
        Go(kStairsScreen);
        NodeRef hole = Mechanism(
            fmt::format("{}/r118_shikake_kaidan_panel/r118_shikake_kaidan_panel_button{}", kStairsPanelPath, mark));
        TapDrawn(hole);
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, 380) << "mark " << mark;
    }
    Go(kStairsScreen);
    player->TapAndSettle("Stairs");
    EXPECT_EQ(App::nowScreenNo, kLoftScreen);
}

// Once solved, the stairs keep their lit holes: on leaving the marks and after a reload.
TEST_F(SweetsHouse, TheSolvedStairsKeepTheirMarksLit) {
    ContinueWith({Before(kStairsPanelSolved)});
    PlayUpTo(kBookmarkTaken);
    auto lit = [] {
        NodeRef marks = Mechanism(fmt::format("{}/r118_shikake_kaidan_panel", kStairsPanelPath));
        std::vector<int> on;
        if (!marks->IsActive()) return on;
        for (int mark = 1; mark <= 36; ++mark)
            if (marks->Find(fmt::format("r118_shikake_kaidan_panel_button{}", mark))->IsActiveSelf())
                on.push_back(mark);
        return on;
    };
    Go(kStairsScreen);
    EXPECT_THAT(lit(), ElementsAre(12, 16, 23, 26, 28, 30, 31, 33));
    Resume();
    EXPECT_THAT(lit(), ElementsAre(12, 16, 23, 26, 28, 30, 31, 33));
}

// Quick taps on the shape dials all count, on a dial that still turns and on others meanwhile.
TEST_F(SweetsHouse, TheShapeDialsTakeEveryQuickTap) {
    ContinueWith({Before(kShapeDialsSolved)});
    Go(161);
    for (std::string_view dial : {"Dial1", "Dial1", "Dial2", "Dial1", "Dial6"}) {
        player->Tap(dial);
        player->Frames(1);
    }
    player->Settle();
    EXPECT_EQ(App::shikakePass["Dial6"], "310001");
    NodeRef dial1 =
        Mechanism(fmt::format("{}/r118_shikake_zukei_jigsaw/r118_shikake_zukei_jigsaw_dial1", kShapeDialsPath));
    EXPECT_NEAR(std::remainder(dial1->Euler().z + 135, 360.f), 0, 0.5) << "the dial ends where its entry says";
}

// With the last key used and the room left before the end, the exit opens again and clears the room.
TEST_F(SweetsHouse, TheExitReplaysTheEndingOnceTheLastKeyIsUsed) {
    ContinueWith({Before(0)});
    Go(100);
    player->Tap("ScreenButton560");
    player->Settle();
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The dice really fall off their shelf, the same way in every run; a second later the dice that lie in the tray take
// their place, and a reload shows only those.
TEST_F(SweetsHouse, TheDiceFallTheSameWayEveryTimeAndTheFallenOnesStay) {
    auto drop = [this] {
        ContinueWith({Before(kDiceDropped)});
        Go(kDiceScreen);
        NodeRef die = Mechanism("ShikakeObj/ShikakeSaikoro/Saikoro1");
        const Vec3 start = die->WorldPosition();
        player->Tap("DiceShelf");
        player->Seconds(0.6f);
        const Vec3 falling = die->WorldPosition();
        EXPECT_LT(falling.y, start.y - 0.1f) << "fell under gravity";
        EXPECT_LT(die->Position().z, start.z) << "knocked along the shelf's -z";
        EXPECT_TRUE(IsEventSet(kDiceDropped));
        player->Seconds(0.6f);
        EXPECT_FALSE(die->IsActiveSelf());
        EXPECT_TRUE(Mechanism("ShikakeObj/ShikakeSaikoro/FallenSaikoro")->IsActiveSelf());
        return falling;
    };
    const Vec3 first = drop();
    const Vec3 second = drop();
    EXPECT_EQ(first, second);
    Resume();
    EXPECT_FALSE(Mechanism("ShikakeObj/ShikakeSaikoro/Saikoro1")->IsActiveSelf());
    EXPECT_TRUE(Mechanism("ShikakeObj/ShikakeSaikoro/FallenSaikoro")->IsActiveSelf());
}

// Seen from above in the tray, each fallen die shows on top as many pips as the lock counts for it.
TEST_F(SweetsHouse, EachFallenDieShowsTheFaceThatCounts) {
    ContinueWith({Before(kThreeDigitsSolved)});
    Go(857);
    const Bitmap shot = player->Shot();
    auto white = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return false;
        const uint8_t* pixel = &shot.rgba.at(4 * (y * shot.width + x));
        return std::min({pixel[0], pixel[1], pixel[2]}) > 200;
    };
    constexpr float kDie = 0.065f;
    // The faces of the red, blue, green and yellow dice that the locks read.
    const std::array<int, 4> faces{3, 5, 1, 6};
    for (int die = 0; die < 4; ++die) {
        NodeRef node = Mechanism(fmt::format("ShikakeObj/ShikakeSaikoro/FallenSaikoro/Fallen{}", die + 1));
        const Vec3 top = node->WorldPosition() + Vec3(0, kDie / 2, 0);
        const Vec3 centre = Camera::Main()->ToScreen(top);
        // A pip counts where it stands clear inside the face: one that runs into the edge, or into the pips on the
        // sides that show there, does not read as a pip.
        const float half = glm::length(Vec2(Camera::Main()->ToScreen(top + Vec3(kDie / 2, 0, 0)) - centre));
        const float reach = 0.8f * half;
        std::set<std::pair<int, int>> seen;
        int pips = 0;
        for (int y = int(centre.y - reach); y <= int(centre.y + reach); ++y)
            for (int x = int(centre.x - reach); x <= int(centre.x + reach); ++x) {
                if (glm::length(Vec2(x, y) - Vec2(centre)) > reach || !white(x, y) || seen.contains({x, y})) continue;
                int size = 0;
                bool inside = true;
                std::vector<std::pair<int, int>> open{{x, y}};
                seen.insert({x, y});
                while (!open.empty()) {
                    auto [px, py] = open.back();
                    open.pop_back();
                    ++size;
                    inside = inside && glm::length(Vec2(px, py) - Vec2(centre)) < 0.95f * half;
                    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        if (white(px + dx, py + dy) && seen.insert({px + dx, py + dy}).second)
                            open.push_back({px + dx, py + dy});
                }
                if (size >= 4 && inside) ++pips;
            }
        EXPECT_EQ(pips, faces[die]) << "die " << die + 1;
    }
}

// Once the drums are turned as the lock wants them, the sweet that each shows to the drawer's close view is the one
// on the slip under the monaka with as many dots as the drum's number.
TEST_F(SweetsHouse, TheDrumsOpenWithTheSweetsThatTheSlipsShow) {
    ContinueWith({Before(kDrawerDialsSolved)});
    Go(220);
    const Vec3 eye = Camera::Main()->GetNode().WorldPosition();
    ContinueWith({Before(kPiece2Taken)});
    NodeRef room = FindTagged(tag::kRoomController);
    for (int drum = 1; drum <= 4; ++drum) {
        NodeRef slip = Named(Named(room, fmt::format("Monaka{}", drum)), "Slip_");
        ASSERT_TRUE(slip) << "monaka " << drum << " has a slip";
        NodeRef part = Named(room, fmt::format("r118_kitchen_hikidashi1_dial{}", drum));
        const Vec3 centre = part->WorldPosition(), toEye = glm::normalize(eye - centre);
        std::string shown;
        float best = -2;
        for (NodeRef sweet : part->Children()) {
            if (!sweet->Name().starts_with("Sweet_")) continue;
            const float facing = glm::dot(glm::normalize(sweet->WorldPosition() - centre), toEye);
            if (facing > best) best = facing, shown = sweet->Name().substr(6);
        }
        EXPECT_EQ(shown, slip->Name().substr(5)) << "drum " << drum;
    }
}

// The bird flies in for 5.2 s and perches; the four others join it; a reload rebuilds the birds from the flags.
TEST_F(SweetsHouse, TheBirdFliesInAndPerchesAndTheOthersJoinIt) {
    ContinueWith({Before(kBirdKeyUsed), {kBirdKey}});
    EXPECT_THAT(Birds(), IsEmpty());
    Go(kBirdHouseScreen);
    Select(kBirdKey);
    player->Tap("UseItemButton9");
    player->RunUntil([] { return !Birds().empty(); }, "the bird");
    player->Seconds(5);
    EXPECT_NE(App::nowScreenNo, kBirdPerchedScreen);
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, kBirdPerchedScreen);
    ASSERT_EQ(Birds().size(), 1u);
    EXPECT_LT(glm::distance(Birds()[0]->Position(), Vec3(21.8862f, 5.9705f, 4.5022f)), 1e-3f);
    EXPECT_NEAR(Birds()[0]->Euler().y, 360 - 118, 1e-2);

    Resume();
    EXPECT_EQ(Birds().size(), 1u) << "one bird after a reload with only the key used";
    SendToShikake("ShikakeBird", "DispCheckNokoriBird");
    EXPECT_EQ(Birds().size(), 5u);
    EXPECT_TRUE(IsEventSet(kBirdsArrived));
    SendToShikake("ShikakeBird", "DispCheckNokoriBird");
    EXPECT_EQ(Birds().size(), 5u) << "a second call does nothing";
    player->Frames(1);
    Resume();
    EXPECT_EQ(Birds().size(), 5u);
    EXPECT_NEAR(RoomObject("ShikakeObj/ShikakeBird/BirdDoor")->Euler().y, 250, 1e-2);
}

// The bird house door wants its key: tapped with none, or with another item, it rattles where it hangs and stays
// shut.
TEST_F(SweetsHouse, TheBirdHouseDoorRattlesWithoutItsKey) {
    for (std::optional<Item> held : {std::optional<Item>{}, std::optional<Item>{kPiece1}}) {
        ContinueWith({Before(kBirdKeyUsed), {kBirdKey, kPiece1}});
        Go(kBirdHouseScreen);
        if (held) Select(*held);
        NodeRef door = RoomObject("ShikakeObj/ShikakeBird/BirdDoor");
        const Vec3 rest = door->Position();
        EXPECT_GT(FarthestAfterTap("UseItemButton9", [&] { return door->Position(); }), 0.001f) << "the door shakes";
        player->Settle();
        EXPECT_LT(glm::distance(door->Position(), rest), 1e-5f);
        EXPECT_FALSE(IsEventSet(kBirdKeyUsed));
        EXPECT_EQ(App::nowScreenNo, kBirdHouseScreen);
    }
}

// A reload shows the end pose of each mechanism: stairs, moved-out buttons, the turning fan, the bookmark on the floor.
TEST_F(SweetsHouse, AReloadShowsTheStairsTheButtonsAndTheFanAsTheyWereLeft) {
    ContinueWith({{kCrankHandleSet, kCrankTurned, kPentagonPartsSet, kStairsPanelSolved, kPentagonSolved}});
    EXPECT_NEAR(RoomObject("ShikakeObj/ShikakeKaidanRack/KaidanRack")->Euler().y, 180, 1e-2);
    NodeRef button = RoomObject("ShikakeObj/ShikakeGokaku/GokakuButtonGrp/GokakuButton1");
    EXPECT_LT(glm::distance(button->Position(), Vec3(-10.89199f, 2.666f, 11.424f)), 1e-4f);
    EXPECT_TRUE(RoomObject("ShikakeObj/ShikakeGokaku/GokakuButtonWaku1")->IsActiveSelf());
    NodeRef bookmark = RoomObject("ShikakeObj/ShikakeFan/GetItemShiori");
    EXPECT_LT(glm::distance(bookmark->Position(), Vec3(-4.557f, 0.01f, -0.902f)), 1e-4f);
    NodeRef fan = RoomObject("ShikakeObj/ShikakeFan/Fan");
    const float before = fan->Euler().y;
    player->Seconds(2);
    EXPECT_NEAR(fan->Euler().y - before, 30, 1) << "15 degrees a second";
}

// On a screen with a rule of its own, its events come first; with every step done the hint is 0 everywhere.
TEST_F(SweetsHouse, ScreenRulesPutTheirStepsFirstOnlyWhenTheirConditionHolds) {
    ContinueWith({Before(kLanternClueSeen, {kBirdsArrived})});
    App::nowScreenNo = kBirdBoxScreen;
    EXPECT_EQ(HintNo(), kBirdBoxSolved) << "ahead of the order's first step";
    App::nowScreenNo = 240;
    EXPECT_EQ(HintNo(), kLanternClueSeen) << "the bookshelf's rule needs the loft seen";
    App::eventInfo[kLoftSeen] = true;
    EXPECT_EQ(HintNo(), kMemoHung);

    ContinueWith({Before(0, {kLoftSeen})});
    for (int screen : {100, 240, 555, 821}) {
        App::nowScreenNo = screen;
        EXPECT_EQ(HintNo(), 0) << "screen " << screen;
    }
}

// The memo opens and joins in the close view, which shows on the room's own ground and gives the frame its colour
// back on closing.
TEST_F(SweetsHouse, TheMemoOpensAndJoinsOnTheRoomsOwnGround) {
    ContinueWith({Before(kMemoOpened), {kMemoLeft, kMemoRight}});
    const Color plain = ZoomFrameColor();
    Walkthrough(*player).Zoom(kMemoRight);
    EXPECT_NE(ZoomFrameColor(), plain);
    player->TapAndSettle("ZoomItemBoard/ItemButton");
    EXPECT_TRUE(IsEventSet(kMemoOpened));
    EXPECT_THAT(Bar(), ElementsAre(kMemoLeft, kMemoRightOpen));
    Walkthrough(*player).CloseBoards();
    EXPECT_EQ(ZoomFrameColor(), plain);
    Walkthrough(*player).Zoom(kMemoLeft);
    TapCell(1);
    player->TapAndSettle("ZoomItemBoard/ItemButton");
    EXPECT_TRUE(IsEventSet(kMemoJoined));
    EXPECT_THAT(Bar(), ElementsAre(kMemoWhole));
}

}  // namespace
}  // namespace doors::r118
