#include "core/inventory/item_cell.h"
#include "core/inventory/item_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/draw/camera.h"
#include "engine/motion/animator.h"
#include "rooms/r120/controller.h"
#include "rooms/r120/names.h"
#include "support/room_test.h"
#include "tools/playtest/walkthrough/conditions.h"
#include "ui/hints/hint_number.h"

namespace doors::r120 {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr int kBirdScreen = 130, kSafeScreen = 140, kTerraceScreen = 300, kLadderScreen = 113, kBoardingScreen = 617,
              kWinchScreen = 240;

// The hint order, which is that of the steps.
const std::vector<int> kOrder{2,  4,  5,  7,  9,  10, 11, 12, 13, 14, 50, 15, 16, 17, 18,
                              19, 20, 21, 22, 23, 24, 25, 51, 52, 53, 26, 27, 28, 30, 31,
                              32, 54, 33, 34, 35, 36, 37, 39, 40, 41, 43, 44, 45, 46, 48};

// The seaside cafe, played from saves that its own steps would leave.
class SeasideCafe : public RoomTest {
protected:
    SeasideCafe() : RoomTest(120) {}

    // Every event of the hint order before `next`, and those given besides.
    static std::vector<int> Before(int next, std::initializer_list<int> also = {}) {
        std::vector<int> events{kLightClueSeen, kCushionClueSeen, kLadderUp};
        for (int event : kOrder) {
            if (event == next) break;
            events.push_back(event);
        }
        events.insert(events.end(), also);
        return events;
    }
    static Room120Controller& Controller() { return *FindTagged(tag::kRoomController)->Get<Room120Controller>(); }
    void TapAndRest(std::string_view area) {
        player->Tap(area);
        player->Settle();
    }
    void Send(std::string_view path, std::string_view message) {
        RoomObject(path)->Send(message);
        player->Settle();
    }
    // Opens the item's zoom view, selects the other, and taps the model.
    void ZoomWith(int shown, int with) {
        Walkthrough walkthrough(*player);
        walkthrough.Zoom(shown);
        walkthrough.Select(with);
        TapAndRest("ItemButton");
    }
    static NodeRef Cell(int item) {
        for (NodeRef cell : FindTagged(tag::kItemContent)->Children())
            if (cell->Get<ItemCell>()->m_ItemNo == item) return cell;
        throw PlayError(fmt::format("item {} has no cell", item));
    }
    // The picture that the bar's cell of the item shows.
    static PictureRef CellPicture(int item) { return Cell(item)->Find("ItemImage")->Get<Image>()->picture; }
    // The room's node of that name, however deep below the room controller.
    static NodeRef Named(std::string_view name) {
        std::function<NodeRef(NodeRef)> below = [&](NodeRef node) -> NodeRef {
            for (NodeRef child : node->Children()) {
                if (child->Name() == name) return child;
                if (NodeRef found = below(child)) return found;
            }
            return {};
        };
        NodeRef found = below(FindTagged(tag::kRoomController));
        if (!found) throw PlayError(fmt::format("the room has no {}", name));
        return found;
    }
    static PictureRef Sprite(int entry) { return ItemController::OfRoom()->m_ItemImageSprite.at(entry); }
};

// A stored value is used whole or not at all: one of the wrong length, or with a place or a figurine that does not
// exist, counts as missing, so that no figurine is looked up past the end of the four. A figurine that was on the
// board comes back into the bar, so that none is lost with the key.
TEST_F(SeasideCafe, DamagedFigurineKeysCountAsMissingAndLoseNoFigurine) {
    ContinueWith(Progress{{}, {kFigurine1, kFigurine2, kFigurine3}});
    EXPECT_THAT(Room120Controller::m_ToriPos, ElementsAre(9, 9, 9, 9)) << "a new game has no key";
    EXPECT_THAT(Room120Controller::m_OnToriKuchibashi, ElementsAre(true, false, false, false));
    auto place = [&] {
        Go(kBirdScreen);
        for (auto [figurine, area] :
             {std::pair{kFigurine3, "Place2"}, {kFigurine1, "Place3"}, {kFigurine2, "Place4"}}) {
            Select(figurine);
            TapAndRest(area);
        }
        ASSERT_EQ(Store().GetString(kToriPosKey.key), "9312");
    };
    auto resumeWith = [&](const char* places, const char* beaks) {
        Store().SetString(kToriPosKey.key, places);
        Store().SetString(kToriKuchibashiKey.key, beaks);
        Store().Flush();
        player->Frames(1);
        Resume();
    };
    place();
    resumeWith("9321", "0110");
    EXPECT_THAT(Room120Controller::m_ToriPos, ElementsAre(9, 3, 2, 1));
    EXPECT_THAT(Room120Controller::m_OnToriKuchibashi, ElementsAre(false, true, true, false));
    EXPECT_THAT(Bar(), testing::IsEmpty());

    // The last stands one figurine on two places.
    for (const char* places : {"931", "93120", "9482", "9-12", "9311"}) {
        resumeWith(places, "01x0");
        EXPECT_THAT(Room120Controller::m_OnToriKuchibashi, ElementsAre(true, false, false, false));
        EXPECT_FALSE(RoomObject(kBirdPath)->Find("ToriOkimono2")->IsActiveSelf()) << places;
        EXPECT_THAT(Room120Controller::m_ToriPos, ElementsAre(9, 9, 9, 9)) << places;
        EXPECT_THAT(Bar(), testing::UnorderedElementsAre(kFigurine1, kFigurine2, kFigurine3)) << "none is lost";
        place();
    }
}

// A beak turned in the zoom view and a figurine set on the board are saved at once: after a reload the board shows
// it, and the bar's cell shows the turned figurine's own picture.
TEST_F(SeasideCafe, PlacesAndBeaksSurviveAReloadAndTheCellsShowTheTurnedPictures) {
    ContinueWith({Before(kCoasterLifted), {kFigurine0, kFigurine1, kFigurine2, kFigurine3}});
    Walkthrough(*player).Zoom(kFigurine2);
    TapAndRest("ItemButton");
    EXPECT_EQ(Store().GetString(kToriKuchibashiKey.key), "1010");
    EXPECT_EQ(CellPicture(kFigurine2), Sprite(kTurnedFigurine0 + 2));
    EXPECT_EQ(CellPicture(kFigurine1), Sprite(kFigurine1));

    Go(kBirdScreen);
    Select(kFigurine3);
    TapAndRest("Place2");
    EXPECT_EQ(Store().GetString(kToriPosKey.key), "9399");
    EXPECT_THAT(Bar(), ElementsAre(kFigurine0, kFigurine1, kFigurine2));

    Resume();
    EXPECT_THAT(Room120Controller::m_ToriPos, ElementsAre(9, 3, 9, 9));
    EXPECT_THAT(Room120Controller::m_OnToriKuchibashi, ElementsAre(true, false, true, false));
    EXPECT_TRUE(RoomObject(kBirdPath)->Find("ToriOkimono4")->IsActiveSelf());
    EXPECT_EQ(CellPicture(kFigurine2), Sprite(kTurnedFigurine0 + 2));
    EXPECT_EQ(CellPicture(kFigurine0), Sprite(kTurnedFigurine0));

    Go(kBirdScreen);
    TapAndRest("Place2");
    EXPECT_EQ(Store().GetString(kToriPosKey.key), "9999") << "a tap takes a placed figurine back";
    EXPECT_THAT(Bar(), ElementsAre(kFigurine0, kFigurine1, kFigurine2, kFigurine3));
}

// The board opens only with every figurine on its own place and the beaks as the coaster shows them, and not
// before the coaster has been looked under.
TEST_F(SeasideCafe, TheBoardWantsItsOwnPlacesAndBeaksAndTheCoasterSeen) {
    ContinueWith({Before(kCoasterLifted), {}, {kFigurine0, kFigurine1, kFigurine2, kFigurine3}});
    Room120Controller::m_ToriPos = {0, 1, 2, 3};
    Room120Controller::m_OnToriKuchibashi = {true, false, true, true};
    Go(kBirdScreen);
    TapAndRest("OKButton");
    EXPECT_TRUE(Until(kBirdBoardSolved)) << "the coaster is still unread";

    App::eventInfo[kCoasterLifted] = true;
    Room120Controller::m_OnToriKuchibashi = {true, true, true, true};
    TapAndRest("OKButton");
    EXPECT_TRUE(Until(kBirdBoardSolved)) << "the second beak is wrong";
    Room120Controller::m_OnToriKuchibashi = {true, false, true, true};
    TapAndRest("OKButton");
    EXPECT_TRUE(Once(kBirdBoardSolved));
    EXPECT_EQ(App::nowScreenNo, 132);
}

// Each pad takes a tap where it is drawn, on every shape of screen; the round button under a standing figurine turns
// its beak, saved at once; and a wrong OK shows its refusal on the button.
TEST_F(SeasideCafe, EachPadTakesItsTapWhereDrawnAndATurnButtonTurnsTheFigurineOnIt) {
    ContinueWith({Before(kBirdBoardSolved), {kFigurine0, kFigurine1, kFigurine2, kFigurine3}});
    Go(kBirdScreen);
    NodeRef board = RoomObject(kBirdPath)->Find("Board");
    for (int place = 0; place < kFigurines; ++place) {
        EXPECT_FALSE(FindShownButton(fmt::format("Turn{}", place + 1))) << "nothing stands on pad " << place + 1;
        Select(kFigurine0 + place);
        TapDrawn(board->Find(fmt::format("Pad{}", place + 1)));
        player->Settle();
        EXPECT_EQ(Room120Controller::m_ToriPos[place], place) << "pad " << place + 1;
    }
    EXPECT_EQ(Store().GetString(kToriPosKey.key), "0123");

    TapAndRest("Turn2");
    EXPECT_EQ(Store().GetString(kToriKuchibashiKey.key), "1100");
    EXPECT_NEAR(std::remainder(RoomObject(kBirdPath)->Find("ToriOkimono2")->Children().front()->Euler().z, 360.f), -70,
                0.5f);

    NodeRef ok = FindShownButton("OKButton");
    Vec3 rest = ok->Position();
    player->Tap("OKButton");
    player->Frames(6);
    EXPECT_NE(ok->Position(), rest) << "a wrong OK shakes its button";
    player->Settle();
    EXPECT_TRUE(Until(kBirdBoardSolved));

    for (const char* turn : {"Turn2", "Turn3", "Turn4"}) TapAndRest(turn);
    EXPECT_EQ(Store().GetString(kToriKuchibashiKey.key), "1011");
    TapAndRest("OKButton");
    EXPECT_TRUE(Once(kBirdBoardSolved));
}

// Two turn buttons tapped in the same instant both turn their figurines' beaks.
TEST_F(SeasideCafe, QuickTapsOnTwoTurnButtonsBothTurn) {
    ContinueWith({Before(kBirdBoardSolved), {kFigurine0, kFigurine1, kFigurine2, kFigurine3}});
    Go(kBirdScreen);
    NodeRef board = RoomObject(kBirdPath)->Find("Board");
    for (int place = 0; place < 2; ++place) {
        Select(kFigurine0 + place);
        TapDrawn(board->Find(fmt::format("Pad{}", place + 1)));
        player->Settle();
    }
    player->Tap("Turn1");
    player->Frames(1);
    player->Tap("Turn2");
    player->Settle();
    EXPECT_EQ(Store().GetString(kToriKuchibashiKey.key), "0100");
}

// The cushion takes the flags' shapes from a player who has only seen the flags from across the loft, never close up.
TEST_F(SeasideCafe, TheCushionTakesItsShapesWithoutACloseLookAtTheFlags) {
    ContinueWith(Progress{{kLightClueSeen, kLightsSolved, kLadderUp}});
    Walkthrough(*player).Play(kCushionSolved);
    EXPECT_TRUE(Once(kCushionSolved));
}

// The reacher is used up with the third figurine that it fetches, whichever that is; each fetch saves its event and
// gives its figurine only once the hand is back.
TEST_F(SeasideCafe, TheReacherGoesAfterTheThirdFetchInAnyOrder) {
    const std::vector<std::vector<const char*>> orders{
        {"GetToriOkimono2", "GetToriOkimono3", "GetToriOkimono4"},
        {"GetToriOkimono4", "GetToriOkimono2", "GetToriOkimono3"},
    };
    for (const auto& order : orders) {
        ContinueWith({Before(kFigurine1Fetched), {kFigurine0, kReacher}});
        for (size_t i = 0; i < order.size(); ++i) {
            RoomObject(kBirdPath)->Send(order[i]);
            player->Seconds(2);
            EXPECT_EQ(
                std::ranges::count_if(std::vector{kFigurine1Fetched, kFigurine2Fetched, kFigurine3Fetched}, IsEventSet),
                static_cast<std::ptrdiff_t>(i))
                << "not yet saved while the hand reaches";
            player->Settle();
            Walkthrough(*player).CloseBoards();
            EXPECT_EQ(IsItemHeld(kReacher), i < 2) << order[i];
        }
        EXPECT_TRUE(AreAllEventsSet({kFigurine1Fetched, kFigurine2Fetched, kFigurine3Fetched}));
        EXPECT_EQ(ItemState(kReacher), Const::ItemInfo::DELETE_ITEM);
    }
}

// Whatever the order of the parts, the model and the ship's cell show each part as it is attached, and the last one
// completes the ship.
TEST_F(SeasideCafe, TheShipIsBuiltInAnyOrderAndModelAndCellShowTheParts) {
    struct Part {
        int item, event;
        const char* model;
        const char* cell;
    };
    const Part top{kShipTop, kTopAttached, "r120_ship_top", "ItemImage_top"},
        paddle{kPaddle, kPaddleAttached, "r120_ship_padoru", "ItemImage_padoru"},
        rudder{kRudder, kRudderAttached, "r120_ship_kaji", "ItemImage_kaji"};
    for (const std::vector<Part>& order : {std::vector{rudder, top, paddle}, std::vector{paddle, rudder, top}}) {
        ContinueWith({Before(kTopAttached), {kHull, kShipTop, kPaddle, kRudder}});
        // The first part goes on from its own view, with the hull selected; the rest onto the model.
        ZoomWith(order[0].item, kHull);
        for (size_t i = 0; i < order.size(); ++i) {
            if (i > 0) ZoomWith(kShipModel, order[i].item);
            for (size_t j = 0; j < order.size(); ++j) {
                bool attached = j <= i;
                EXPECT_EQ(IsEventSet(order[j].event), attached);
                EXPECT_EQ(Cell(kShipModel)->Find(order[j].cell)->IsActiveSelf(), attached) << order[j].cell;
            }
            EXPECT_EQ(IsEventSet(kShipComplete), i == 2);
        }
        Walkthrough(*player).Zoom(kShipModel);
        NodeRef model = GameplayController::Instance()->ItemHolder()->Children().at(0);
        for (const Part& part : order) EXPECT_TRUE(model->Find(part.model)->IsActiveSelf());
        EXPECT_THAT(Bar(), ElementsAre(kShipModel));
    }
}

// The safe's combination is five turns. One turn on past a recorded mark wipes the entry; once all five are in, a
// turn the other way moves the dial and leaves them, where the slot would have run past the last.
TEST_F(SeasideCafe, TheSafeWipesATurnPastAMarkAndKeepsItsEntryThroughAReversalAfterTheLast) {
    // Taps of the two keys that enter R6 L1 R5 L3 R7 from mark 12.
    const char *left = "GrpButtonObj/LeftButton", *right = "GrpButtonObj/RightButton";
    const std::vector<std::pair<const char*, int>> combination{
        {right, 6}, {left, 7}, {right, 8}, {left, 10}, {right, 8}};
    auto enter = [&](size_t turns) {
        for (size_t i = 0; i < turns; ++i)
            for (int tap = 0; tap < combination[i].second; ++tap) TapAndRest(combination[i].first);
    };
    struct Case {
        const char* after;
        int recorded;
        bool opens;
    };
    for (auto [after, recorded, opens] : {Case{left, 5, true}, Case{right, 0, false}}) {
        ContinueWith({Before(kSafeOpened), {kMemoHalf, kMemoHalf2}});
        Go(kSafeScreen);
        enter(1);
        TapAndRest(right);
        EXPECT_EQ(UnitEntry().at(1), 0) << "one turn past R6 wipes it";
        ContinueWith({Before(kSafeOpened), {kMemoHalf, kMemoHalf2}});
        Go(kSafeScreen);
        enter(combination.size());
        ASSERT_EQ(UnitEntry().at(1), 5);
        TapAndRest(after);
        EXPECT_EQ(UnitEntry().at(1), recorded) << after;
        TapAndRest("OKButton");
        EXPECT_EQ(IsEventSet(kSafeOpened), opens);
        // Unjoined, the memo is used up as its two halves.
        EXPECT_EQ(ItemState(kMemoHalf) == Const::ItemInfo::DELETE_ITEM, opens);
        EXPECT_EQ(ItemState(kMemoHalf2) == Const::ItemInfo::DELETE_ITEM, opens);
    }
}

// The chairs, turned as their picture shows, roll up the blind over the cups on the shelf, and the player is shown it
// rise; the blind stays up in a reloaded room.
TEST_F(SeasideCafe, TheChairsRollUpTheBlindOverTheCupsInSight) {
    ContinueWith({Before(kChairsSolved)});
    const float down = Named("TeaShelfBlind")->Position().y;
    Walkthrough(*player).Play(kChairsSolved);
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 111);
    EXPECT_GT(Named("TeaShelfBlind")->Position().y, down + 0.2f);

    ContinueWith({Before(kTeaClueSeen)});
    player->Settle();
    EXPECT_GT(Named("TeaShelfBlind")->Position().y, down + 0.2f);
}

// The chairs keep the turns that the player gave them: leaving their view and coming back shows, and judges, the
// same chairs, so that an answer entered over two visits opens as one entered in one. A chair turned ten or eleven
// steps keeps its turn too.
TEST_F(SeasideCafe, TheChairsKeepTheirTurnsWhenThePlayerLeavesAndComesBack) {
    ContinueWith({Before(kChairsSolved)});
    player->Settle();
    TapAndRest("ScreenButton110");
    ASSERT_EQ(App::nowScreenNo, 110);
    auto turns = [this] {
        std::vector<float> turns;
        for (int chair = 1; chair <= 4; ++chair)
            turns.push_back(Named(fmt::format("r120_counter_isu{}", chair))->Euler().y);
        return turns;
    };
    const std::vector<float> untouched = turns();
    TapAndRest("Button1");
    TapAndRest("Button3");
    TapAndRest("Button3");
    for (int tap = 0; tap < 11; ++tap) TapAndRest("Button4");
    const std::vector<float> turned = turns();
    ASSERT_NE(turned, untouched);
    TapAndRest("BackButton");
    TapAndRest("ScreenButton110");
    ASSERT_EQ(App::nowScreenNo, 110);
    std::vector<float> back = turns();
    for (int chair = 0; chair < 4; ++chair) EXPECT_NEAR(back[chair], turned[chair], 0.01f) << "chair " << chair + 1;
}

// Taps that come while a chair still turns all count: three quick taps turn the chair three steps, as three slow
// ones do.
TEST_F(SeasideCafe, QuickTapsOnAChairAllCount) {
    ContinueWith({Before(kChairsSolved)});
    player->Settle();
    TapAndRest("ScreenButton110");
    ASSERT_EQ(App::nowScreenNo, 110);
    NodeRef chair = Named("r120_counter_isu2");
    const float start = chair->Euler().y;
    for (int tap = 0; tap < 3; ++tap) {
        player->Tap("Button2");
        player->Frames(2);
    }
    player->Settle();
    const float quick = chair->Euler().y;
    TapAndRest("Button2");
    TapAndRest("Button2");
    TapAndRest("Button2");
    const float slow = chair->Euler().y;
    // Three steps of 30 degrees each way: the quick taps end 90 degrees on, and three slow ones 90 more.
    auto turned = [](float from, float to) { return std::fmod(std::fabs(to - from) + 360.0f, 360.0f); };
    EXPECT_NEAR(std::min(turned(start, quick), 360.0f - turned(start, quick)), 90.0f, 0.5f);
    EXPECT_NEAR(std::min(turned(quick, slow), 360.0f - turned(quick, slow)), 90.0f, 0.5f);
}

// The sign with the pot over the kitchen's way is a way there, as the arrow below it is; and the figurine in the menu
// board's shut box rattles at a tap, with nothing taken, until the board is solved.
TEST_F(SeasideCafe, TheKitchenSignLeadsThereAndTheBoxedFigurineRattles) {
    ContinueWith({{}});
    player->Settle();
    TapAndRest("ScreenButton800");
    EXPECT_EQ(App::nowScreenNo, 800);

    ContinueWith({Before(kMenuSolved)});
    player->Settle();
    ASSERT_EQ(App::nowScreenNo, 100);
    TapAndRest("RightButton");
    TapAndRest("ScreenButton360");
    ASSERT_EQ(App::nowScreenNo, 360);
    NodeRef figurine = Named("GetItemToriOkimono1");
    const Vec3 rest = figurine->Position();
    player->Tap("SendMessageButton");
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        player->Frames(1);
        farthest = std::max(farthest, glm::distance(figurine->Position(), rest));
    }
    player->Settle();
    EXPECT_GT(farthest, 0.001f) << "the figurine rattles in its box";
    EXPECT_FALSE(IsEventSet(kFigurine0Taken));
    EXPECT_EQ(App::nowScreenNo, 360);
}

// The coaster, held up to be read, goes back where it lay at a tap on the coaster itself: the tap that puts it back
// lies over it where it is held, and not in the air where it lay.
TEST_F(SeasideCafe, TheLiftedCoasterGoesBackAtATapOnIt) {
    ContinueWith({Before(kCoasterLifted)});
    Walkthrough(*player).Go({230});
    ASSERT_EQ(App::nowScreenNo, 230);
    NodeRef coaster = Named("r120_shop_cup_table_coaster_hint");
    const Vec3 rest = coaster->Position();
    TapAndRest("PickUpButton");
    ASSERT_GT(glm::distance(coaster->Position(), rest), 0.5f);
    const Vec3 seen = Camera::Main()->ToScreen(coaster->WorldPosition());
    player->Tap(Vec2(seen.x, seen.y));
    player->Settle();
    EXPECT_LT(glm::distance(coaster->Position(), rest), 0.001f);
}

// Once the chocolates have raised the pot shelf, its dirty top is tapped where it now stands in the kitchen's wide
// view: with the wipes held, the first tap there comes close and the next, on the dirt, wipes it. The solved tray,
// tapped, stays the tray and leads nowhere else.
TEST_F(SeasideCafe, TheRisenShelfsDirtIsWipedAtTheFirstRightTaps) {
    ContinueWith({Before(kDirtWiped), {kKey, kHull, kShipTop, kWipes}});
    Go(800);
    // Where the thing's drawing lies: its first shape, below the groups that place it.
    auto onScreen = [](std::string_view name) {
        NodeRef shape = Named(name);
        while (!shape->Children().empty()) shape = shape->Children().front();
        const Vec3 seen = Camera::Main()->ToScreen(shape->WorldPosition());
        return Vec2(seen.x, seen.y);
    };
    player->Tap(onScreen("Chocolates"));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 800) << "the solved tray";
    Select(kWipes);
    player->Tap(onScreen("Yogore"));
    player->Settle();
    ASSERT_EQ(App::nowScreenNo, 870);
    TapAndRest("UseItemButton10");
    EXPECT_TRUE(IsEventSet(kDirtWiped));
    EXPECT_THAT(player->Faults(), testing::IsEmpty());
}

// The cake takes the strawberries' counts from a player who counted them in the kitchen's wide view and never looked
// at a frame close up: once the red frame is wiped clean, nothing hidden stands between the right digits and the lock.
TEST_F(SeasideCafe, TheCakeTakesItsDigitsWithoutACloseLookAtTheFrames) {
    std::vector<int> events = Before(kCakeSolved);
    for (int seen : {kCakeClue1Seen, kCakeClue2Seen, kCakeClue3Seen, kCakeClue4Seen}) std::erase(events, seen);
    ContinueWith({events});
    Walkthrough(*player).Play(kCakeSolved);
    EXPECT_TRUE(IsEventSet(kCakeSolved));
    EXPECT_THAT(player->Faults(), testing::IsEmpty());
}

// The menu board and the green box take their answers from a player who read the plates or the cups from a wide
// view and never came close, and once each is solved the hints move on past the looks it no longer needs; so do the
// cake's, counted from the kitchen's wide view, and the safe's, whose cup sticker is read round the cup's foot.
TEST_F(SeasideCafe, ALockTakesItsAnswerWithoutACloseLookAndItsHintsMoveOnOnceSolved) {
    struct Case {
        int solved;
        std::vector<int> looks, bar = {};
    };
    const Case cases[] = {
        {kMenuSolved, {kMenuClueSeen, kMenuClue2Seen}},
        {kTeaSolved, {kTeaClueSeen}},
        {kCakeSolved, {kCakeClue1Seen, kCakeClue2Seen, kCakeClue3Seen, kCakeClue4Seen}},
        {kSafeOpened, {kCupLifted}, {kMemoHalf, kMemoHalf2}},
    };
    for (const Case& c : cases) {
        std::vector<int> events = Before(c.solved);
        for (int seen : c.looks) std::erase(events, seen);
        ContinueWith({events, c.bar});
        Walkthrough(*player).Play(c.solved);
        EXPECT_TRUE(IsEventSet(c.solved)) << c.solved;
        App::nowScreenNo = 100;
        const int next = *(std::ranges::find(kOrder, c.solved) + 1);
        EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM120), next) << "after " << c.solved;
    }
}

// The stand's plate takes only the finished model: tapped with one still missing parts, it rattles and keeps it.
TEST_F(SeasideCafe, TheStandRattlesAtAnUnfinishedModel) {
    ContinueWith({Before(kTopAttached, {kKeyUsed}), {kHull, kShipTop, kPaddle, kRudder}});
    ZoomWith(kShipTop, kHull);
    Walkthrough(*player).CloseBoards();
    Go(356);
    Select(kShipModel);
    NodeRef plate = FindTagged(tag::kRoomController)->Find("ShikakeObj/ShikakeShipOkiDai/Plate");
    ASSERT_TRUE(plate);
    const Vec3 at = plate->Position(), turn = plate->Euler();
    player->Tap("UseItemButton14");
    player->Frames(6);
    EXPECT_GT(glm::length(plate->Position() - at) + glm::length(plate->Euler() - turn), 1e-3f);
    player->Settle();
    EXPECT_FALSE(IsEventSet(kShipOnStand));
    EXPECT_THAT(Bar(), testing::Contains(kShipModel));
    EXPECT_THAT(player->Faults(), testing::IsEmpty());
}

// The safe takes its turns from a player who read the coffee cup's sticker round the cup's foot without lifting it.
TEST_F(SeasideCafe, TheSafeTakesItsTurnsWithoutTheCupLifted) {
    std::vector<int> events = Before(kSafeOpened);
    std::erase(events, kCupLifted);
    ContinueWith({events, {kMemoHalf, kMemoHalf2}});
    Walkthrough(*player).Play(kSafeOpened);
    EXPECT_TRUE(IsEventSet(kSafeOpened));
}

// Each page of the safe's answer that shows a turn stands the dial where the safe's own keys bring it for that turn.
TEST_F(SeasideCafe, TheSafeAnswerShowsTheDialWhereTheKeysTurnIt) {
    auto dial = [] { return Named("r120_shikake_dial"); };
    // The same angle, whichever way round it was reached.
    auto turn = [](float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); };
    const char *left = "GrpButtonObj/LeftButton", *right = "GrpButtonObj/RightButton";
    const std::vector<std::pair<const char*, int>> combination{
        {right, 6}, {left, 7}, {right, 8}, {left, 10}, {right, 8}};
    ContinueWith({Before(kSafeOpened), {kMemoHalf, kMemoHalf2}});
    Go(kSafeScreen);
    std::vector<float> keyed;
    for (auto [key, taps] : combination) {
        for (int tap = 0; tap < taps; ++tap) TapAndRest(key);
        keyed.push_back(turn(dial()->Euler().z));
    }
    ASSERT_EQ(UnitEntry().at(1), 5);

    ContinueWith({Before(kSafeOpened), {kMemoHalf, kMemoHalf2}});
    Go(kSafeScreen);
    TapAndRest("HintButton");
    while (player->CanTap("HintRightButton")) TapAndRest("HintRightButton");
    TapAndRest("HintAnswerButton");
    // Pages 14 to 18 show the five turns.
    for (int page = 1; page < 14; ++page) TapAndRest("HintRightButton");
    for (size_t step = 0; step < keyed.size(); ++step) {
        if (step > 0) TapAndRest("HintRightButton");
        EXPECT_NEAR(turn(dial()->Euler().z), keyed[step], 0.5f) << "turn " << step + 1;
    }
}

// The stand shows what its events say: with the model set the ticket stands risen and no ship is in; once the
// ticket is taken the ship lies at the pier with the pink mouse turned round.
TEST_F(SeasideCafe, ReloadsAfterTheModelAndAfterTheTicketShowTicketThenShip) {
    ContinueWith({Before(kTicketTaken)});
    NodeRef stand = RoomObject(kShipOkiDaiPath);
    EXPECT_TRUE(stand->Find("SetItemShip")->IsActiveSelf());
    EXPECT_TRUE(stand->Find("Ticket")->IsActiveSelf());
    EXPECT_FALSE(stand->Find("Ship")->IsActiveSelf());
    EXPECT_NEAR(stand->Find("Plate")->Euler().x, 90, 0.01);

    ContinueWith({Before(kGateOpened), {kTicket}});
    stand = RoomObject(kShipOkiDaiPath);
    EXPECT_FALSE(stand->Find("Ticket")->IsActiveSelf());
    EXPECT_TRUE(stand->Find("Ship")->IsActiveSelf());
    EXPECT_EQ(FindTagged("CharaNezumi")->Get<Animator>()->StateName(), "furimukuStatus");
}

// The ladder's climb locks navigation at the tap, and a second request while it is on its way is ignored.
TEST_F(SeasideCafe, TheClimbLocksAtOnceAndASecondRequestIsIgnored) {
    ContinueWith({{kLightClueSeen, kLightsSolved}});
    Go(kLadderScreen);
    player->Tap("SendMessageButton");
    EXPECT_TRUE(App::onMoveLock);
    EXPECT_FALSE(player->CanTap("BackButton"));
    player->Seconds(0.2f);
    SendToRoom("AgaruHashigo");
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, kLoftScreen);
    EXPECT_TRUE(Once(kLadderUp));
    EXPECT_FALSE(App::onMoveLock);
}

// The winch lowers the drawbridge in sight through the window, then shows the harbour where the bridge now lies.
TEST_F(SeasideCafe, TheWinchEndsOnTheHarbourWithTheBridgeDown) {
    ContinueWith({Before(kDrawbridgeDown)});
    Go(kWinchScreen);
    player->Tap("SendMessageButton");
    player->Settle();
    EXPECT_TRUE(Once(kDrawbridgeDown));
    EXPECT_EQ(App::nowScreenNo, kHarbourScreen);
}

// Boarding saves its event before the ending; a player who leaves meanwhile finds that the ship takes them aboard
// and the ending plays again.
TEST_F(SeasideCafe, BoardingOnceMoreReplaysTheEnding) {
    ContinueWith({Before(kBoarded)});
    Go(kBoardingScreen);
    player->Tap("SendMessageButton");
    Resume();
    ASSERT_TRUE(Between(kBoarded, kRoomClearedEvent));
    Go(kBoardingScreen);
    player->Tap("SendMessageButton");
    player->RunUntil([] { return IsEventSet(kRoomClearedEvent); }, "the clear");
}

// The room's items are shown on a ground of its own, and the frame has its colour back once the view closes.
TEST_F(SeasideCafe, TheZoomViewTintsItsFrameAndGivesTheColourBack) {
    ContinueWith({Before(kHullTaken, {kHullTaken}), {kKey, kHull}});
    const Color untinted = ZoomFrameColor();
    Walkthrough(*player).Zoom(kHull);
    EXPECT_EQ(ZoomFrameColor(), Color::Bytes(214, 234, 240));
    Walkthrough(*player).Zoom(kKey);
    EXPECT_EQ(ZoomFrameColor(), Color::Bytes(214, 234, 240)) << "one board after another";
    Walkthrough(*player).CloseBoards();
    EXPECT_EQ(ZoomFrameColor(), untinted);
}

// The hints follow the 45 steps in their order, and some screens put their own steps first.
TEST_F(SeasideCafe, TheHintsFollowTheStepsAndSomeScreensPutTheirOwnFirst) {
    ContinueWith(Progress{});
    EXPECT_EQ(FindTagged(tag::kRoomController)->Get<HintOrder>()->m_Events, kOrder);
    struct Case {
        int screen;
        std::vector<int> events;
        int hint;
    };
    const Case cases[] = {
        {220, {kChairsSolved, kDrawbridgeDown}, kPosterSolved},
        {220, {kDrawbridgeDown}, kLightsSolved},
        {360, {kMenuClueSeen, kMenuClue2Seen, kMenuSolved}, kLightsSolved},
        {360, {kLightsSolved}, kMenuClueSeen},
        {161, {kChairsSolved}, kTeaClueSeen},
        {161, {}, kLightsSolved},
        {860, {kCakeClue1Seen}, kCakeClue2Seen},
        {140, {kMemoHalfTaken, kMemoHalf2Taken}, kSafeClueSeen},
        {140, {kMemoHalf2Taken}, kLightsSolved},
    };
    for (const Case& c : cases) {
        App::eventInfo = {};
        for (int e : c.events) App::eventInfo[e] = true;
        App::nowScreenNo = c.screen;
        EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM120), c.hint) << "on " << c.screen;
    }
}

// The solved tray gives way to a view of the kitchen wall, where the pot shelf is seen all the way up its climb
// before the view comes close to the hull beneath it.
TEST_F(SeasideCafe, TheTrayIsFollowedByTheShelfRisingInSight) {
    ContinueWith({Before(kChocolatesSolved), {kKey}});
    Go(810);
    for (const char* button : {"Button3", "Button1", "Button4", "Button2"}) player->TapAndSettle(button);
    player->Tap("OKButton");
    player->RunUntil([] { return App::nowScreenNo == 812; }, "the shelf's climb");
    player->Frames(1);  // the camera moves to the new view on the frame after the screen changes
    auto shelfInSight = [] {
        const Ref<Camera> camera = Camera::Main();
        const Vec3 seen = camera->ToScreen(Named("TanaRift")->WorldPosition());
        return camera->PixelRect().Contains(Vec2(seen.x, seen.y));
    };
    int framesSeen = 0;
    while (App::nowScreenNo == 812) {
        EXPECT_TRUE(shelfInSight()) << "after " << framesSeen << " frames";
        player->Frames(1);
        ++framesSeen;
    }
    EXPECT_GE(framesSeen, 60) << "the climb is watched for a second at least";
    EXPECT_EQ(App::nowScreenNo, 822);
    EXPECT_TRUE(IsEventSet(kChocolatesSolved));
}

}  // namespace
}  // namespace doors::r120
