#include "rooms/r108/entry.h"
#include "rooms/r108/hint_order.h"
#include "rooms/r108/names.h"
#include "rooms/r108/turning.h"
#include "support/room_test.h"

namespace doors::r108 {
namespace {

using Info = Const::ItemInfo;

// The station's rules work on any room's flags and bar, so another room carries them until the station has a scene.
class StationRules : public RoomTest {
protected:
    static constexpr int kHost = 101;
    StationRules() : RoomTest(kHost) {}

    void SetUp() override { Begin(); }

    static void Flags(const std::vector<int>& events) {
        App::eventInfo = {};
        for (int event : events) App::eventInfo[event] = true;
    }
    // The bar, slot by slot, with each item in it held.
    static void Hold(const std::vector<int>& bar) {
        App::itemInfo = {};
        App::itemTBL.fill(kEmptySlot);
        for (size_t slot = 0; slot < bar.size(); ++slot) {
            App::itemTBL.at(slot) = bar[slot];
            App::itemInfo.at(static_cast<size_t>(bar[slot])) = Info::GET_ITEM;
        }
    }
    static std::vector<int> Bar() {
        std::vector<int> bar;
        for (int item : App::itemTBL)
            if (item != kEmptySlot) bar.push_back(item);
        return bar;
    }
    static std::vector<int> SetOf(const std::vector<int>& events) {
        std::vector<int> set;
        for (int event : events)
            if (IsEventSet(event)) set.push_back(event);
        return set;
    }

    const std::vector<int> kOrder{1,  2,  3,  4,  5,  7,  8,  10, 11, 12, 13, 14, 17, 18, 19, 21, 22, 23, 24,
                                  25, 26, 27, 28, 29, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
};

// A cleared room played again holds the card key with its medal once, whatever the flight left in the bar.
TEST_F(StationRules, AReplayHoldsExactlyOneCardKeyAndNoMedal) {
    const std::vector<int> cleared{kChipSet,     kMedalTaken,  kMedalGiven,      kBombOut,
                                   kCockpitSeen, kBombDefused, kRoomClearedEvent};
    const struct {
        std::vector<int> events, bar, after;
    } cases[] = {
        // The bare card key was used up in the cockpit.
        {cleared, {kSwitchKey}, {kSwitchKey, kCardKey}},
        // Still in the bar, as a quit may leave it: its slot is emptied, not left to a card that is no longer held.
        {cleared, {kBareCardKey, kDonut}, {kCardKey, kDonut}},
        // The medal was never taken off, and the card key is held already.
        {{kChipSet, kBombOut, kBombDefused, kRoomClearedEvent}, {kDonut, kCardKey}, {kDonut, kCardKey}},
        // The medal taken but not given.
        {{kChipSet, kMedalTaken, kBombOut, kBombDefused, kRoomClearedEvent}, {kBareCardKey, kMedal}, {kCardKey}},
    };
    for (const auto& row : cases) {
        Flags(row.events);
        Hold(row.bar);
        App::stageStatus.at(App::gameStage) = Const::StageStatus::CLEAR;
        ASSERT_TRUE(IsReplay());
        SetRestartGameDataProc();
        EXPECT_EQ(Bar(), row.after) << nlohmann::json(row.bar);
        EXPECT_EQ(ItemState(kCardKey), Info::GET_ITEM);
        EXPECT_EQ(ItemState(kBareCardKey), Info::NO_ITEM);
        EXPECT_EQ(ItemState(kMedal), Info::NO_ITEM);
        // The flight's events are cleared, and the rest kept.
        std::vector<int> kept;
        std::ranges::copy_if(row.events, std::back_inserter(kept),
                             [](int e) { return e == kChipSet || e == kCockpitSeen; });
        EXPECT_EQ(SetOf(cleared), kept);
    }
    // Not cleared, or cleared in another way: no reset.
    for (int status : {Const::StageStatus::PLAYING, Const::StageStatus::CLEAR}) {
        Flags(status == Const::StageStatus::CLEAR ? std::vector<int>{kBombDefused} : cleared);
        App::stageStatus.at(App::gameStage) = status;
        EXPECT_FALSE(IsReplay()) << status;
    }
}

// A code entered just before a quit, whose clear was lost, is entered again in the flight; a cleared room keeps it.
TEST_F(StationRules, ACodeWithoutItsClearIsForgottenOnEntry) {
    const struct {
        std::vector<int> events;
        bool keptAfter;
    } cases[] = {
        {{kBombOut, kBombDefused}, false},
        {{kBombOut, kBombDefused, kRoomClearedEvent}, true},
        {{kBombOut}, false},
    };
    for (const auto& row : cases) {
        Flags(row.events);
        ForgetCodeWithoutClear();
        EXPECT_EQ(IsEventSet(kBombDefused), row.keptAfter) << nlohmann::json(row.events);
        EXPECT_TRUE(IsEventSet(kBombOut));
    }
}

// The mouse boards the work machine on entry only where a quit cut off the boarding.
TEST_F(StationRules, AMouseLeftBehindByAQuitBoardsTheMachineOnEntry) {
    const std::vector<int> aboard{kMachineInSpace, kMouseAboard};
    const struct {
        std::vector<int> events, aboardAfter;
    } cases[] = {
        {{kMachineCodeSolved, kDonutGiven}, aboard},
        {{kMachineCodeSolved}, {}},
        {{kDonutGiven}, {}},
        // Back with a chip: the machine is home, and no longer in space.
        {{kMachineCodeSolved, kDonutGiven, kMouseAboard, kChipCaught, kChipAboard}, {kMouseAboard}},
        // The chip is in the rocket, and the mouse has left the machine for good.
        {{kMachineCodeSolved, kDonutGiven, kChipCaught, kChipTaken, kChipSet}, {}},
    };
    for (const auto& row : cases) {
        Flags(row.events);
        BoardMouseIfLeftBehind();
        EXPECT_EQ(SetOf(aboard), row.aboardAfter) << nlohmann::json(row.events);
    }
}

TEST_F(StationRules, TheFlightHasItsOwnHintsAndFourScreensTheirs) {
    const struct {
        std::vector<int> events;
        int screenNo, hintNo;
    } cases[] = {
        {{}, 100, kStationSeen},
        {{kStationSeen}, 311, kMonitorsOn},
        {{kStationSeen, kMonitorsOn}, 311, kMoonLightsSolved},
        {{kStationSeen, kMonitorsOn}, 121, kStandLightSolved},
        {{kStationSeen, kMonitorsOn}, 320, kRomanSolved},
        {{kCatTaken}, 610, kCatPlaced},
        {{kCatTaken, kCatPlaced}, 610, kStationSeen},
        // Everything up to the medal: nothing is left to do on the station.
        {{kOrder.begin(), kOrder.end() - 3}, 870, 0},
        {{kOrder.begin(), kOrder.end() - 3}, kFlight, kBombOut},
        {{kOrder.begin(), kOrder.end() - 1}, kBombPanel, kBombDefused},
        // In the flight, the station's open steps and rules do not count.
        {{kStationSeen, kMonitorsOn, kBombOut, kBombDefused}, kBombPanel, 0},
        {{}, kBombFailed, kBombOut},
    };
    for (const auto& row : cases) {
        Flags(row.events);
        App::nowScreenNo = row.screenNo;
        EXPECT_EQ(HintRules().GetHintNo(kOrder), row.hintNo) << nlohmann::json(row.events) << " on " << row.screenNo;
    }
}

// Go counts the way the machine points when it is pressed; the edges between the eight ways fall as the chips expect.
TEST(StationTurning, EachAngleGoesOneWayAndATurnStartsAgainAtZero) {
    const struct {
        float angle;
        int direction;
    } cases[] = {{0, 0},       {-22.5f, 0}, {-22.6f, 1},  {-67.5f, 1}, {-112.5f, 2}, {-157.5f, 3}, {-202.5f, 4},
                 {-247.5f, 5}, {-225, 5},   {-292.5f, 6}, {-300, 7},   {-337.4f, 7}, {-337.5f, 0}, {-359.9f, 0}};
    for (const auto& row : cases) EXPECT_EQ(HokoOf(row.angle), row.direction) << row.angle;

    // 300 degrees a second; what goes past a whole turn is dropped.
    EXPECT_FLOAT_EQ(TurnStep(0, 0.02f), -6);
    EXPECT_FLOAT_EQ(TurnStep(-359, 0.02f), 0);
    EXPECT_FLOAT_EQ(TurnStep(-354, 0.02f), 0);
    float angle = 0;
    int steps = 0;
    do {
        angle = TurnStep(angle, 0.02f);
        ++steps;
    } while (angle != 0 && steps < 1000);
    EXPECT_EQ(steps, 60) << "a whole turn in 1.2 s";
}

// The station itself, played from saves that stand in the flight.
class Station : public RoomTest {
protected:
    Station() : RoomTest(108) {}

    // Everything up to the flight, with the card key used in the cockpit and the bomb out.
    static std::vector<int> InFlight() {
        std::vector<int> events;
        for (int e = 1; e <= kMedalGiven; ++e) events.push_back(e);
        for (int e : {kCockpitSeen, kBombOut}) events.push_back(e);
        return events;
    }
    static bool FailShown() { return FindTagged(tag::kClearCanvas)->Find("FailedObj")->IsActive(); }
};

// A time-out always ends in the fail ending, which saves nothing and leads back to the title by its own button: on
// the panel, elsewhere in the cockpit, and after a quit that lost the clear of a code already entered.
TEST_F(Station, ATimeOutEndsInTheFailEndingWhoseButtonLeadsToTheTitle) {
    for (bool codeSaved : {false, true}) {
        for (int waitOn : {kBombPanel, kFlight}) {
            std::vector<int> events = InFlight();
            if (codeSaved) events.push_back(kBombDefused);
            ContinueWith({events});
            ASSERT_EQ(App::nowScreenNo, kFlight) << "the flight goes on after a quit";
            EXPECT_FALSE(IsEventSet(kBombDefused));
            Go(kBombPanel);
            if (waitOn == kFlight) Go(kFlight);
            player->Seconds(170);
            EXPECT_EQ(App::nowScreenNo, waitOn) << "the countdown runs for three minutes";
            player->Seconds(20);
            player->Settle();
            EXPECT_TRUE(FailShown()) << "waiting on " << waitOn;
            EXPECT_FALSE(IsEventSet(kRoomClearedEvent));
            player->TapAndSettle("TitleTap");
            EXPECT_EQ(player->State()["room"], 0);
        }
    }
}

// The menu holds the countdown: three minutes and more with it open cost nothing, and the time runs on once it closes.
TEST_F(Station, TheMenuHoldsTheCountdown) {
    ContinueWith({InFlight()});
    Go(kBombPanel);
    player->TapAndSettle("MenuButton");
    player->Seconds(200);
    player->TapAndSettle("CloseButton");
    EXPECT_EQ(App::nowScreenNo, kBombPanel);
    EXPECT_FALSE(FailShown());
    player->Seconds(185);
    player->Settle();
    EXPECT_TRUE(FailShown());
}

// The panel shows the time as it runs: on first sight, after a wrong code, and on coming back to it.
TEST_F(Station, ThePanelShowsTheTimeTicking) {
    ContinueWith({InFlight()});
    auto shown = [] {
        for (const Ref<Text>& text : World::Current().Root().GetAllBelow<Text>())
            if (text->GetNode().Name() == "TimerText" && text->GetNode().IsActive()) return text->text;
        return std::string("none");
    };
    Go(kBombPanel);
    player->Seconds(5.5f);
    EXPECT_EQ(shown(), "02:54");
    player->TapAndSettle("OKButton");
    player->Seconds(10);
    EXPECT_EQ(shown(), "02:44") << "a wrong code does not stop the clock";
    Go(kFlight);
    player->Seconds(44.2f);
    Go(kBombPanel);
    EXPECT_EQ(shown(), "02:00") << "coming back shows the time left at once, on a whole minute too";
}

// The mouse asks for the medal once it is home with the chip set and the medal is held, and no longer once given.
TEST_F(Station, TheMouseAsksForTheMedalWhenItIsNext) {
    constexpr int kMouseScreen = 700;
    auto asks = [] {
        for (const Ref<Image>& image : World::Current().Root().GetAllBelow<Image>())
            if (image->GetNode().Name() == "Bubble" && image->GetNode().Parent()->Name() == "MedalFukidashi")
                return image->GetNode().IsActive();
        return false;
    };
    for (int last : {kChipSet, kMedalTaken, kMedalGiven}) {
        std::vector<int> events;
        for (int e = 1; e <= last; ++e) events.push_back(e);
        ContinueWith({events});
        Go(kMouseScreen);
        EXPECT_EQ(asks(), last == kMedalTaken) << "after event " << last;
    }
}

// While the machine flies in space the hint is refused, so that no hint page poses the machine away mid-flight; once
// it turns again, the hint opens and leaves the game as it was.
TEST_F(Station, NoHintWhileTheMachineFlies) {
    std::vector<int> events;
    for (int e = 1; e <= kDonutGiven; ++e) events.push_back(e);
    for (int e : {kMachineInSpace, kMouseAboard}) events.push_back(e);
    ContinueWith({events});
    Go(kInSpace);
    player->RunUntil([&] { return player->CanTap("Go"); }, "the Go button");
    player->Tap("Go");
    player->Frames(10);
    player->Tap("HintButton");
    player->Frames(5);
    EXPECT_FALSE(TryFindTagged(tag::kHintBoard)) << "a hint in mid-flight";
    player->RunUntil([&] { return player->CanTap("Go"); }, "the Go button after the flight");
    player->TapAndSettle("HintButton");
    EXPECT_TRUE(TryFindTagged(tag::kHintBoard));
    EXPECT_THAT(player->Faults(), testing::IsEmpty());
}

// A launch along an empty way is answered where the machine turns home, by a bump heard and a puff seen; the gold
// star marks the real chip until it is caught, and is gone from a save that has it caught.
TEST_F(Station, AMissIsAnsweredAndTheStarMarksTheChipToCatch) {
    std::vector<int> events;
    for (int e = 1; e <= kDonutGiven; ++e) events.push_back(e);
    for (int e : {kMachineInSpace, kMouseAboard}) events.push_back(e);
    ContinueWith({events});
    Go(kInSpace);
    EXPECT_TRUE(RoomObject(std::string(kSpaceChipPath) + "/ChipStar")->IsActive());
    player->RunUntil([&] { return player->CanTap("Go"); }, "the Go button");
    // At once, so that the machine points along the first way, which holds no chip.
    player->Tap("Go");
    auto bump = RoomObject(kSpaceChipPath)->Get<AudioSource>();
    player->RunUntil([&] { return bump->IsPlaying(); }, "the bump of a miss");
    EXPECT_TRUE(RoomObject(kSpaceChipPath)->Find("MissPuff")) << "no puff where the machine turned";
    player->RunUntil([&] { return player->CanTap("Go"); }, "the Go button after the miss");
    EXPECT_FALSE(IsEventSet(kChipCaught));

    events.push_back(kChipCaught);
    events.push_back(kChipTaken);
    ContinueWith({events});
    EXPECT_FALSE(RoomObject(std::string(kSpaceChipPath) + "/ChipStar")->IsActive());
}

// While the turning machine points at a chip that still waits, that chip glows, and no other; a caught chip never does.
TEST_F(Station, TheChipThatTheMachinePointsAtGlows) {
    std::vector<int> events;
    for (int e = 1; e <= kDonutGiven; ++e) events.push_back(e);
    for (int e : {kMachineInSpace, kMouseAboard, kDummy1Caught, kDummy1Taken}) events.push_back(e);
    ContinueWith({events});
    Go(kInSpace);
    auto glowing = [] {
        std::vector<int> lit;
        const char* chips[] = {"SpaceChip0", "SpaceChip1", "SpaceChip2", "SpaceChip3"};
        for (int chip = 0; chip < 4; ++chip)
            if (RoomObject(kSpaceChipPath)->Find(chips[chip])->Find("Aim")->IsActive()) lit.push_back(chip);
        return lit;
    };
    player->RunUntil([&] { return player->CanTap("Go"); }, "the Go button");
    // The way of the real chip, the fifth, is reached after some 225 degrees; a dummy's, the second, after 90.
    player->RunUntil([&] { return glowing() == std::vector<int>{0}; }, "the real chip glowing");
    player->RunUntil([&] { return glowing().empty(); }, "the glow going out as the machine turns on");
    // Chip 1 was caught: the machine passes its way and it stays dark, while chip 2 at the next way glows.
    bool caughtGlowed = false, nextGlowed = false;
    for (int frame = 0; frame < 90; ++frame) {
        player->Frames(1);
        const auto lit = glowing();
        caughtGlowed |= std::ranges::find(lit, 1) != lit.end();
        nextGlowed |= std::ranges::find(lit, 2) != lit.end();
    }
    EXPECT_FALSE(caughtGlowed);
    EXPECT_TRUE(nextGlowed);
}

// A symbol pressed while the stand light is off enters nothing, and is answered: the lamp throbs.
TEST_F(Station, ASymbolPressedWithTheLampOffIsAnswered) {
    PlayUpTo(kStandLightSolved);
    Go(121);
    std::vector<Ref<MeshRenderer>> lamps = RoomObject(kStandLightPath)->GetAllBelow<MeshRenderer>();
    ASSERT_FALSE(lamps.empty());
    std::vector<Vec3> before;
    for (auto& lamp : lamps) before.push_back(lamp->GetNode().WorldScale());
    player->Tap("StarButton");
    player->Frames(12);
    bool moved = false;
    for (size_t i = 0; i < lamps.size(); ++i) moved |= lamps[i]->GetNode().WorldScale() != before[i];
    EXPECT_TRUE(moved) << "a press with the lamp off goes unanswered";
    player->Settle();
    EXPECT_FALSE(IsEventSet(kStandLightSolved));

    // The switch throbs with it, so that the eye goes to what changes the lamp.
    NodeRef lampSwitch = RoomObject("LampSwitch");
    const Vec3 switchScale = lampSwitch->WorldScale();
    player->Tap("MoonButton");
    player->Frames(12);
    EXPECT_NE(lampSwitch->WorldScale(), switchScale) << "the switch stays still when the lamp is off";
    player->Settle();
}

// The locker's wheels show below the card monitor, and its close view is a tap away from there as well as from the
// deck's wall.
TEST_F(Station, TheLockerIsReachedFromTheCardMonitor) {
    PlayUpTo(kCardCodeSolved);
    Go(130);
    ASSERT_TRUE(player->CanTap("ScreenButton140")) << "the locker takes no tap from the card monitor";
    player->TapAndSettle("ScreenButton140");
    EXPECT_EQ(App::nowScreenNo, 140);
}

// Each empty place on the planet stand shows a faint ball of the colour that goes there, until that ball is set;
// the ball in the hand goes to its own place, wherever the stand is tapped.
TEST_F(Station, TheStandShowsWhereEachBallGoes) {
    PlayUpTo(kBall1Set);
    auto mark = [](int ball) {
        const char* marks[] = {"PlaceMark2", "PlaceMark3", "PlaceMark4"};
        return RoomObject(kWakuseiPath)->Find(marks[ball - 2]);
    };
    for (int ball : {2, 3, 4}) EXPECT_TRUE(mark(ball)->IsActive()) << "no mark on place " << ball;
    Go(520);
    Select(kBall2);
    player->TapAndSettle("OnWakuseiButton");
    ASSERT_TRUE(IsEventSet(kBall2Set));
    EXPECT_FALSE(mark(3)->IsActive()) << "the mark stays under the ball that was set";
    EXPECT_TRUE(mark(2)->IsActive());
    EXPECT_TRUE(mark(4)->IsActive());
    Continue();
    EXPECT_FALSE(mark(3)->IsActive()) << "the mark is back after a quit";
    EXPECT_TRUE(mark(2)->IsActive());
}

// A dummy chip caught is no dead end: taken off the machine in the hangar, the launch button stands in plain view
// there, sends the machine out again, and the real chip then finishes the room, all by taps.
TEST_F(Station, ADummyChipIsTakenAndTheMachineIsLaunchedAgainByTaps) {
    std::vector<int> events;
    for (int e = 1; e <= kDonutGiven; ++e) events.push_back(e);
    for (int e : {kMachineInSpace, kMouseAboard}) events.push_back(e);
    ContinueWith({events, {kCardKey}});
    // Go as it shows, plus the time the turn takes to the middle of a way, at 300 degrees a second.
    auto launchAlong = [&](float degrees) {
        player->RunUntil([&] { return player->CanTap("Go"); }, "the Go button");
        player->Seconds(degrees / 300);
        player->Tap("Go");
    };
    Go(kInSpace);
    launchAlong(90);
    player->RunUntil([&] { return App::nowScreenNo == kMachineHome && player->CanTap("ChipOnDeck"); }, "home");
    ASSERT_TRUE(IsEventSet(kDummy1Caught));
    player->TapAndSettle("ChipOnDeck");
    Walkthrough(*player).CloseBoards();
    ASSERT_TRUE(player->CanTap("OnShutugekiButton")) << "no way to launch the machine again";
    EXPECT_GT(player->FindTarget("OnShutugekiButton")->rect.min.x, 60) << "the launch button lies at the screen's edge";
    player->TapAndSettle("OnShutugekiButton");
    ASSERT_EQ(App::nowScreenNo, kInSpaceAgain);
    EXPECT_FALSE(IsEventSet(kRepeatLaunch));
    launchAlong(225);
    player->RunUntil([&] { return App::nowScreenNo == kMachineHome && player->CanTap("ChipOnDeck"); }, "home");
    ASSERT_TRUE(IsEventSet(kChipCaught));
    Finish();
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
    EXPECT_THAT(player->Faults(), testing::IsEmpty());
}

}  // namespace
}  // namespace doors::r108
