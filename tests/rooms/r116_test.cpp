#include "core/flow/gameplay_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r116/controller.h"
#include "rooms/r116/names.h"
#include "support/room_test.h"
#include "ui/hints/hint_number.h"
#include "units/unit_shikake.h"

namespace doors::r116 {
namespace {

using testing::IsEmpty;

constexpr const char* kCodes[kVariants] = {"842", "375", "615"};

// Every event of the hint order before `until`, and those that are set along with them.
std::vector<int> Before(int until) {
    const std::vector<int> order{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21,
                                 22, 23, 24, 25, 26, 27, 29, 30, 31, 32, 87, 54, 55, 56, 57, 58, 59, 60, 42, 43,
                                 47, 48, 49, 50, 51, 52, 53, 33, 34, 35, 36, 38, 39, 40, 61, 62, 63, 67, 88, 89,
                                 90, 68, 69, 70, 71, 91, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86};
    std::vector<int> events{kMouseFrozen, kBoardComplete};
    for (int event : order) {
        if (event == until) break;
        events.push_back(event);
    }
    if (std::ranges::find(events, kBatterReady - 1) != events.end()) events.push_back(kBatterReady);
    if (std::ranges::find(events, kHouse5Lit) != events.end()) events.push_back(kHousesLit);
    return events;
}

// The winter house, played from saves that its own steps would leave.
class WinterHouse : public RoomTest {
protected:
    WinterHouse() : RoomTest(116) {}

    // Continues with the variant stored as `variant`, which may be any number at all.
    void ContinueWithVariant(int variant, const Progress& progress) {
        ContinueWith(progress);
        Store().SetInt(kVariantKey.key, variant);
        Store().Flush();
        player->Frames(1);
        Resume();
    }
    static NodeRef RoomNode(std::string_view path) { return FindTagged(tag::kRoomController)->Find(path); }
    static Ref<UnitShikake> LockOnScreen() {
        for (NodeRef unit : FindAllTagged(tag::kUnitShikake))
            if (Ref<UnitShikake> lock = unit->TryGet<UnitShikake>()) return lock;
        throw PlayError("no lock on this screen");
    }
    // The codes that the opened box's wheels show, as the player sees it.
    static std::string WheelsShown() {
        std::string shown;
        for (int variant = 0; variant < kVariants; ++variant)
            if (NodeRef code = Named(*FindTagged(tag::kRoomController), fmt::format("Code{}", variant + 1));
                code && code->IsActive())
                shown += kCodes[variant];
        return shown;
    }
    static NodeRef Named(const Node& parent, std::string_view name) {
        for (NodeRef child : parent.Children()) {
            if (child->Name() == name) return child;
            if (NodeRef found = Named(*child, name)) return found;
        }
        return NodeRef{};
    }
    void EnterCode(std::string_view code) {
        for (int wheel = 0; wheel < 3; ++wheel) {
            const std::string button = fmt::format("Button{}", wheel + 1);
            for (int taps = 0; LockOnScreen()->Entry().at(wheel) != code[wheel] - '0'; ++taps) {
                ASSERT_LT(taps, 10);
                player->TapAndSettle(button);
            }
        }
        player->TapAndSettle("OKButton");
    }
};

// For each variant: the kitchen's clue picture is that variant's, the hint points to that variant's figure until it
// has been lifted, only that variant's code opens the box and only after its figure, and all of it holds after a
// restart.
TEST_F(WinterHouse, TheCluePictureHintAndCodeAreThoseOfTheVariantDrawnAndStayAfterARestart) {
    for (int variant = 0; variant < kVariants; ++variant) {
        SCOPED_TRACE(fmt::format("variant {}", variant));
        ContinueWithVariant(variant, {Before(kDigitLockOpen)});
        ASSERT_EQ(Room116Controller::nezumiNazo, variant);
        auto* controller = &*FindTagged(tag::kRoomController)->Get<Room116Controller>();
        EXPECT_EQ(controller->m_HintSujiObj->Get<MeshRenderer>()->picture, controller->m_HintSujiTexture.at(variant));
        EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM116), kFigure1Lifted + variant);

        Go(kDigitLockScreen);
        EnterCode(kCodes[variant]);
        EXPECT_FALSE(IsEventSet(kDigitLockOpen)) << "the right code before its figure is refused";
        Go(650);
        player->TapAndSettle(fmt::format("Figure{}", variant + 1));
        EXPECT_TRUE(IsEventSet(kFigure1Lifted + variant));
        EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM116), kDigitLockOpen);

        Resume();
        EXPECT_EQ(Room116Controller::nezumiNazo, variant) << "kept across a restart";
        Go(kDigitLockScreen);
        EnterCode(kCodes[(variant + 1) % kVariants]);
        EXPECT_FALSE(IsEventSet(kDigitLockOpen)) << "another variant's code";
        EnterCode(kCodes[variant]);
        EXPECT_TRUE(IsEventSet(kDigitLockOpen));
        EXPECT_EQ(WheelsShown(), kCodes[variant]) << "the opened box's wheels";
        Resume();
        Go(kDigitLockOpenScreen);
        EXPECT_EQ(WheelsShown(), kCodes[variant]) << "the opened box's wheels after a restart";
        EXPECT_THAT(player->Faults(), IsEmpty());
    }
}

// The thaw's hint asks for the kettle only while it is still on the fire: once it is in hand, the hint begins with
// using it on the mouse.
TEST_F(WinterHouse, TheThawsHintPassesOverTakingTheKettleOnceItIsHeld) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "kettle held" : "kettle on the fire");
        ContinueWith({Before(kIceMelted), held ? std::vector<int>{kKettle} : std::vector<int>{}});
        Go(500);
        ASSERT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM116), kIceMelted);
        player->TapAndSettle("HintButton");
        NodeRef canvas = FindTagged(tag::kCanvasUI);
        NodeRef take = Named(*canvas, "Page1"), use = Named(*canvas, "Page2");
        ASSERT_TRUE(take && use);
        EXPECT_EQ(take->IsActive(), !held);
        EXPECT_EQ(use->IsActive(), held);
    }
}

// The three digits' answer shows the code of the variant drawn, and only that one.
TEST_F(WinterHouse, TheDigitsAnswerShowsTheCodeOfTheVariantDrawn) {
    const std::function<NodeRef(const Node&, std::string_view)> below = [&below](const Node& parent,
                                                                                 std::string_view name) {
        for (NodeRef child : parent.Children()) {
            if (child->Name() == name) return child;
            if (NodeRef found = below(*child, name)) return found;
        }
        return NodeRef{};
    };
    for (int variant = 0; variant < kVariants; ++variant) {
        SCOPED_TRACE(fmt::format("variant {}", variant));
        std::vector<int> events = Before(kDigitLockOpen);
        events.push_back(kFigure1Lifted + variant);
        ContinueWithVariant(variant, {events});
        Go(650);
        ASSERT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM116), kDigitLockOpen);
        player->TapAndSettle("HintButton");
        while (player->CanTap("HintRightButton")) player->TapAndSettle("HintRightButton");
        player->TapAndSettle("HintAnswerButton");
        while (player->CanTap("HintRightButton")) player->TapAndSettle("HintRightButton");
        NodeRef canvas = FindTagged(tag::kCanvasUI);
        for (int shown = 0; shown < kVariants; ++shown) {
            NodeRef text = below(*canvas, fmt::format("KaitoText{}", shown + 1));
            ASSERT_TRUE(text);
            EXPECT_EQ(text->IsActive(), shown == variant) << kCodes[shown];
        }
        player->TapAndSettle("HintCloseButton");
        EXPECT_THAT(player->Faults(), IsEmpty());
    }
}

// The log pictures and the snowman are read whole from the fireplace wall and from the globe: the chest and the gifts
// take their right codes from there, though no close-up of the clue has been opened.
TEST_F(WinterHouse, TheChestAndTheGiftsTakeCodesReadFromTheWideViews) {
    ContinueWith({{}});
    Go(kHallScreen);
    Walkthrough(*player).Play(kWoodBoxOpen);
    EXPECT_TRUE(IsEventSet(kWoodBoxOpen));
    EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM116), kMatchTaken) << "no hint asks for the pictures again";

    struct Gift {
        int seen, open, presses;
    };
    for (const Gift& gift : {Gift{kSunnySnowmanSeen, kSunnyBoxOpen, 0}, Gift{kSnowySnowmanSeen, kSnowyBoxOpen, 1},
                             Gift{kStormySnowmanSeen, kStormyBoxOpen, 2}}) {
        SCOPED_TRACE(gift.open);
        ContinueWith({Before(gift.seen)});
        Go(205);
        for (int press = 0; press < gift.presses; ++press) player->TapAndSettle("GlobeButton");
        Walkthrough(*player).Play(gift.open);
        EXPECT_TRUE(IsEventSet(gift.open));
        EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM116), gift.open + 1) << "no hint asks for the clue again";
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The suits lock and the bear cake take their answers as soon as those can be read: the suits stand on the lock's own
// wheels, so the coin's back need not have been looked at, and the list shows when it is given, before any close look
// in the bar.
TEST_F(WinterHouse, TheSuitsAndTheCakeTakeTheirAnswersWithoutTheCoinOrTheListLookedAtAgain) {
    struct Lock {
        int open, unseen, held;
    };
    for (const Lock& lock : {Lock{kCardLockOpen, kCoinFlipped, kCoin}, Lock{kBearCakeOpen, kMemoRead, kMemo}}) {
        SCOPED_TRACE(lock.open);
        std::vector<int> events = Before(lock.open);
        std::erase(events, lock.unseen);
        ContinueWith({events, {lock.held}});
        Walkthrough(*player).Play(lock.open);
        EXPECT_TRUE(IsEventSet(lock.open));
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// A panel put up first shows in the place that its outline marks, not in the first place.
TEST_F(WinterHouse, EachSnowmanPanelShowsInItsOwnPlace) {
    std::vector<int> events = Before(kPanel1Set);
    std::erase(events, kBoardComplete);
    ContinueWith({events, {kPanel3}});
    Walkthrough(*player).Play(kPanel3Set);
    EXPECT_TRUE(IsEventSet(kPanel3Set));
    for (int place = 1; place <= 4; ++place)
        EXPECT_EQ(Named(*FindTagged(tag::kRoomController), fmt::format("BoardPanel{}", place))->IsActive(), place == 3)
            << place;
    Resume();
    for (int place = 1; place <= 4; ++place)
        EXPECT_EQ(Named(*FindTagged(tag::kRoomController), fmt::format("BoardPanel{}", place))->IsActive(), place == 3)
            << place << " after a restart";
}

// The shelf's twelve knobs are all in reach from its view, each shows its presses, a refused OK clears them all, and
// the counts of the picture entered by taps open it.
TEST_F(WinterHouse, TheShelfKnobsShowTheirPressesAndTakeTheCountsByTaps) {
    const std::vector<int> counts{2, 0, 0, 1, 3, 0, 0, 0, 3, 1, 0, 2};
    ContinueWith({Before(kShelfOpen)});
    Go(kShelfScreen);
    auto dots = [](int button, int count) {
        const char door = button < 6 ? 'L' : 'R';
        return RoomObject(fmt::format("GlassDoor{}/Button{}{}/Count{}", door, door, button % 6 + 1, count));
    };
    player->TapAndSettle("Button2");
    EXPECT_TRUE(dots(1, 1)->IsActive()) << "a press shows on its knob";
    player->TapAndSettle("OKButton");
    EXPECT_FALSE(IsEventSet(kShelfOpen));
    EXPECT_EQ(LockOnScreen()->Entry(), std::vector<int>(12, 0)) << "a refused OK clears the counts";
    EXPECT_FALSE(dots(1, 1)->IsActive());
    for (int button = 0; button < 12; ++button)
        for (int press = 0; press < counts[button]; ++press) player->TapAndSettle(fmt::format("Button{}", button + 1));
    EXPECT_EQ(LockOnScreen()->Entry(), counts);
    EXPECT_TRUE(dots(4, 3)->IsActive() && dots(11, 2)->IsActive() && !dots(4, 2)->IsActive());
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kShelfOpen));
}

// The green gift's arrows, tapped as quickly as a player may, with the match still selected: a wrong try is cleared
// whole, and the snowman's arrows then open it on the next.
TEST_F(WinterHouse, TheGreenGiftTakesItsArrowsTappedQuickly) {
    ContinueWith({Before(kSnowyBoxOpen), {kMatch}});
    Go(kSnowyBoxScreen);
    TapCell(0);
    auto enter = [this](std::string_view arrows) {
        for (char arrow : arrows) player->Tap(arrow == 'L' ? "GrpButtonObj/LeftButton" : "GrpButtonObj/RightButton");
        player->Tap("GrpButtonObj/OKButton");
        player->Settle();
    };
    enter("LRR");
    EXPECT_FALSE(IsEventSet(kSnowyBoxOpen));
    EXPECT_EQ(LockOnScreen()->Entry(), std::vector<int>(5, 0)) << "an arrow of the refused try is left over";
    enter("LRRLR");
    EXPECT_TRUE(IsEventSet(kSnowyBoxOpen));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Once the pink mouse is home, its open doorway leads in from the door's view, and each of the kitchen's views leads
// back out to it.
TEST_F(WinterHouse, TheCottagesDoorwayLeadsInAndEachKitchenViewLeadsBackOut) {
    ContinueWith({Before(kInCottage)});
    Go(512);
    player->TapAndSettle("Doorway");
    EXPECT_EQ(App::nowScreenNo, 600);
    EXPECT_TRUE(IsEventSet(kInCottage));
    for (int view : {600, 610, 620, 630}) {
        SCOPED_TRACE(view);
        Go(view);
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, 512);
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The globe's button steps through three weathers, and the lamps by it say so: the lamp of the weather that shows is
// the one lit, and after the third the first is lit again.
TEST_F(WinterHouse, TheLampsByTheGlobesButtonLightForTheWeatherInTurn) {
    ContinueWith({Before(kSunnySnowmanSeen)});
    Go(205);
    auto lit = [] {
        std::string shown;
        for (int lamp = 1; lamp <= 3; ++lamp)
            shown +=
                Named(*FindTagged(tag::kRoomController), fmt::format("WeatherLamp{}", lamp))->IsActive() ? 'x' : '-';
        return shown;
    };
    for (const char* wanted : {"x--", "-x-", "--x", "x--"}) {
        EXPECT_EQ(lit(), wanted);
        player->TapAndSettle("GlobeButton");
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Each new game draws the variant afresh, and each of the three comes up.
TEST_F(WinterHouse, NewGamesDrawEachOfTheThreeVariants) {
    Begin();
    std::set<int> drawn;
    for (int game = 0; game < 30 && drawn.size() < kVariants; ++game) {
        drawn.insert(Room116Controller::nezumiNazo);
        EXPECT_EQ(Store().GetInt(kVariantKey.key, -1), Room116Controller::nezumiNazo);
        player->Enter(room, Player::Entry::New);
    }
    EXPECT_EQ(drawn.size(), size_t{kVariants});
}

// A stored variant outside 0 to 2 is not used: a fresh one is drawn and stored in its place.
TEST_F(WinterHouse, AStoredVariantOutOfRangeCountsAsAbsent) {
    for (int stored : {3, -1, 99}) {
        ContinueWithVariant(stored, {{}});
        EXPECT_GE(Room116Controller::nezumiNazo, 0) << stored;
        EXPECT_LT(Room116Controller::nezumiNazo, kVariants) << stored;
        EXPECT_EQ(Store().GetInt(kVariantKey.key, -7), Room116Controller::nezumiNazo) << stored;
        EXPECT_THAT(player->Faults(), IsEmpty());
    }
}

// The third ingredient saves the batter as it goes in: a quit during its short scene still leaves the mouse holding
// out the key.
TEST_F(WinterHouse, AQuitDuringTheLastIngredientStillGivesTheKey) {
    ContinueWith({Before(kMixIn), {kMix}});
    Go(670);
    Select(kMix);
    player->Tap("Bowl");
    player->Seconds(1);
    EXPECT_TRUE(IsEventSet(kBatterReady));
    Resume();
    EXPECT_THAT(Bar(), IsEmpty()) << "the mix is used up";
    Go(kPinkMouseScreen);
    player->TapAndSettle("PinkMouse");
    EXPECT_TRUE(IsEventSet(kHouseKey4Received));
    EXPECT_EQ(Bar(), Items{kHouseKey4});
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The white fades hold the player in a cut-scene, and end with the room: its overlay is hidden as the room goes.
TEST_F(WinterHouse, TheWhiteFadeIsACutSceneAndEndsWithTheRoom) {
    ContinueWith({Before(kBackInRoom)});
    Go(880);
    player->Tap("ScreenButton881");
    player->Seconds(2.5f);
    NodeRef overlay = FindTagged(tag::kCanvasUI)->Find("FadeUICanvas");
    ASSERT_TRUE(overlay->IsActive());
    EXPECT_FALSE(player->CanTap("MenuButton"));
    EXPECT_TRUE(IsEventSet(kBackInRoom));
    FindTagged(tag::kRoomController)->Destroy();
    player->Frames(2);
    EXPECT_FALSE(overlay->IsActive()) << "no white screen is left behind";
}

// Nothing leads back into the globe, so its gate keeps the player in until the houses' coin is out; the coin turns
// even after the cards have opened the gate, for its hint comes first.
TEST_F(WinterHouse, TheGateKeepsThePlayerInTheGlobeUntilTheCoinIsOut) {
    std::vector<int> events = Before(kHouse5Lit);
    for (int event : {kCardFlipped, kCardLockOpen}) events.push_back(event);
    ContinueWith({events});
    Go(880);
    player->Tap("ScreenButton881");
    player->Settle();
    EXPECT_FALSE(IsEventSet(kBackInRoom));
    EXPECT_EQ(App::nowScreenNo, kGateScreen);

    ContinueWith({Before(kCoinFlipped), {kCoin}});
    SaveEvent(kCardFlipped);
    SaveEvent(kCardLockOpen);
    TapCell(0);
    TapCell(0);
    player->TapAndSettle("ItemButton");
    EXPECT_TRUE(IsEventSet(kCoinFlipped));
    player->TapAndSettle("CloseButton");
    Go(880);
    player->Tap("ScreenButton881");
    player->Seconds(4);
    player->Settle();
    EXPECT_TRUE(IsEventSet(kBackInRoom));
}

// Leaving the figures while one is still on its way up puts it back on its place, upright, for good.
TEST_F(WinterHouse, LeavingDuringAFiguresLiftPutsItBack) {
    ContinueWith({Before(kDigitLockOpen)});
    Go(650);
    NodeRef figure = RoomNode(std::string(kFiguresPath) + "/r116_okimono_nezumi2");
    const Vec3 rest = figure->Position();
    player->Tap("Figure2");
    player->Frames(4);
    ASSERT_GT(glm::distance(figure->Position(), rest), 1e-3f) << "the lift has begun";
    player->TapAndSettle("BackButton");
    player->Seconds(1);
    EXPECT_LT(glm::distance(figure->Position(), rest), 1e-4f);
    EXPECT_LT(glm::length(figure->Euler()), 1e-3f);
}

// A board that takes the place of another, with no close step between, leaves the frame as it was found.
TEST_F(WinterHouse, TheZoomFrameGetsItsColourBackWhenABoardTakesAnothersPlace) {
    ContinueWith({Before(kCoinGiven), {kCoin, kMemo}});
    const Color untinted = ZoomFrameColor();
    TapCell(0);
    TapCell(0);
    const Color tinted = ZoomFrameColor();
    EXPECT_NE(tinted, untinted);
    TapCell(1);
    TapCell(1);
    EXPECT_EQ(ZoomFrameColor(), tinted);
    player->TapAndSettle("CloseButton");
    EXPECT_EQ(ZoomFrameColor(), untinted);
}

// The close button's cross is white on the disc: the disc keeps a colour that the cross shows against, the kettle's
// grey included.
TEST_F(WinterHouse, TheZoomCloseButtonShowsItsCross) {
    ContinueWith({Before(kCoinGiven), {kCoin, kKettle}});
    for (size_t cell : {0, 1}) {
        TapCell(cell);
        TapCell(cell);
        NodeRef disc = FindTagged(tag::kZoomItemBoard)->Find("CloseButton/Image");
        const Color cross = disc->Children().at(0)->Get<Image>()->color;
        EXPECT_NE(disc->Get<Image>()->color, cross) << "cell " << cell;
        player->TapAndSettle("CloseButton");
    }
}

// Each opened box stands with its lid raised about the back edge, not sunk into the box, and its prize in sight.
TEST_F(WinterHouse, TheOpenedBoxesRaiseTheirLids) {
    struct Box {
        int taken, screen;
        const char *lid, *prize;
    };
    for (const Box& box : {Box{kMatchTaken, 131, "WoodBoxLid", "Match"},
                           Box{kHouseKey3Taken, kDigitLockOpenScreen, "DigitBoxLid", "HouseKey3"},
                           Box{kHouseKey1Taken, 608, "PlanterChestLid", "HouseKey1"}}) {
        SCOPED_TRACE(box.lid);
        ContinueWith({Before(box.taken)});
        Go(box.screen);
        player->Seconds(1);
        EXPECT_LT(RoomNode(box.lid)->Forward().y, -0.5f) << "the lid's front edge points up";
        EXPECT_TRUE(RoomNode(box.prize)->IsActive());
    }
}

// Once the last key has turned, a room left before the clear screen opens the door again and shows the ending.
TEST_F(WinterHouse, AfterTheLastKeyTheExitPlaysTheEndingAgain) {
    ContinueWith({Before(0)});
    EXPECT_FALSE(IsEventSet(kRoomClearedEvent));
    Finish();
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Woken, the blue mouse waits ten seconds for the coin and dozes off again; asleep it takes nothing until woken.
TEST_F(WinterHouse, TheBlueMouseDozesAfterTenSecondsAndRefusesTheCoinUntilWoken) {
    ContinueWith({Before(kCoinGiven), {kCoin}});
    Go(kBlueMouseScreen);
    player->TapAndSettle("BlueMouse");
    player->Seconds(4 + 10.5f);
    Select(kCoin);
    player->TapAndSettle("BlueMouse");
    player->Seconds(4);
    EXPECT_FALSE(IsEventSet(kCoinGiven)) << "asleep again, the first tap only wakes it";
    Select(kCoin);
    player->TapAndSettle("BlueMouse");
    player->Seconds(1);
    EXPECT_TRUE(IsEventSet(kCoinGiven));
    EXPECT_THAT(Bar(), IsEmpty());
}

// The capped juice poured on the glasses shows itself close up, where a tap twists its cap off; closing the view
// leads on to the pouring. Tapped empty, the glasses only clink.
TEST_F(WinterHouse, TheCappedJuiceOnTheGlassesShowsItselfToBeOpened) {
    ContinueWith({Before(kJuiceOpened), {kJuice}});
    Go(kJuiceScreen);
    player->TapAndSettle("Glasses");
    EXPECT_FALSE(TryFindTagged(tag::kZoomItemBoard)) << "nothing in hand, nothing to show";
    Select(kJuice);
    player->TapAndSettle("Glasses");
    ASSERT_TRUE(TryFindTagged(tag::kZoomItemBoard));
    player->TapAndSettle("ItemButton");
    EXPECT_TRUE(IsEventSet(kJuiceOpened));
    player->TapAndSettle("CloseButton");
    EXPECT_EQ(player->State()["screen"], kJuiceHeightsScreen);
    EXPECT_EQ(Bar(), Items{kOpenJuice});
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Tapped without what it wants, a little house rattles its door and the pink mouse swells its wish again; neither
// takes anything.
TEST_F(WinterHouse, ATapWithoutTheWantedThingAnswersAndTakesNothing) {
    struct Case {
        int before, screen;
        const char* target;
        std::function<NodeRef()> moved;
        bool byScale;
    };
    const Case cases[] = {
        {kHouse1Lit, 850, "HouseDoor1", [this] { return RoomNode("HouseDoor1"); }, false},
        {kCocoaGiven, kPinkMouseScreen, "PinkMouse",
         [] { return FindTagged(tag::kUnitShikake)->Find("FukidashiCocoa"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        ContinueWith({Before(c.before)});
        Go(c.screen);
        NodeRef thing = c.moved();
        ASSERT_TRUE(thing->IsActive());
        EXPECT_GT(FarthestAfterTap(c.target, [&] { return c.byScale ? thing->Scale() : thing->Position(); }), 1e-3f);
        player->Settle();
        EXPECT_FALSE(IsEventSet(c.before));
        EXPECT_THAT(player->Faults(), IsEmpty());
    }
}

// The five-wheel shape locks of the globe house each keep what was entered on them: turning the planter chest's
// wheels leaves the figure cabinet's as they were, and the other way round.
TEST_F(WinterHouse, EachShapeLockKeepsItsOwnEntry) {
    ContinueWith({Before(kPlanterLockOpen)});
    Go(820);
    const std::vector<int> cabinet = LockOnScreen()->Entry();
    Go(607);
    const std::vector<int> chest = LockOnScreen()->Entry();
    player->TapAndSettle("Button1");
    player->TapAndSettle("Button3");
    const std::vector<int> turned = LockOnScreen()->Entry();
    ASSERT_NE(turned, chest);
    Go(820);
    EXPECT_EQ(LockOnScreen()->Entry(), cabinet) << "the chest's wheels do not turn the cabinet's";
    player->TapAndSettle("Button5");
    Go(607);
    EXPECT_EQ(LockOnScreen()->Entry(), turned) << "nor the cabinet's the chest's";
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// A tapped card turns over, so that the side that lay against the table faces up, and a second tap lays it back.
TEST_F(WinterHouse, ATappedCardTurnsOverToShowItsFace) {
    ContinueWith({Before(kCardFlipped), {kCoin}});
    Go(870);
    NodeRef card = RoomNode(std::string(kTrumpPath) + "/r116_trump3");
    // The card's own axis that stands upright as it lies, and which way it points.
    const auto upright = [&card] {
        for (Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)})
            if (float up = (card->WorldRotation() * axis).y; std::abs(up) > 0.9f) return std::pair(axis, up > 0);
        return std::pair(Vec3(0), false);
    };
    const auto [axis, up] = upright();
    ASSERT_NE(axis, Vec3(0)) << "the card lies flat";
    player->TapAndSettle("Card3");
    EXPECT_TRUE(IsEventSet(kCardFlipped));
    EXPECT_EQ((card->WorldRotation() * axis).y > 0, !up) << "turned over, not spun round";
    player->TapAndSettle("Card3");
    EXPECT_EQ((card->WorldRotation() * axis).y > 0, up);
}

// A room left in each of its three places is resumed there, with the right mouse, and can be finished.
TEST_F(WinterHouse, EachPlaceIsResumedOnItsOwnScreenWithItsMouse) {
    struct Place {
        int next, screen;
        std::string_view mouse;
        Items bar;
    };
    for (const Place& place : {Place{kBonfireLit, kSnowfieldScreen, tag::kCharaNezumi, {kMatch}},
                               Place{kPlanter1Turned, kCottageScreen, tag::kCharaNezumi, {}},
                               Place{kCoinGiven, kHallScreen, tag::kCharaNezumiBlue, {kCoin}}}) {
        SCOPED_TRACE(place.screen);
        ContinueWith({Before(place.next), place.bar});
        EXPECT_EQ(App::nowScreenNo, place.screen);
        EXPECT_TRUE(TryFindTagged(place.mouse));
        EXPECT_NE(place.mouse == tag::kCharaNezumi, bool(TryFindTagged(tag::kCharaNezumiBlue)));
    }
    Finish();
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

}  // namespace
}  // namespace doors::r116
