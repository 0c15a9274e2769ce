#include "rooms/r117/controller.h"
#include "rooms/r117/names.h"
#include "support/room_test.h"
#include "tools/playtest/walkthrough/conditions.h"
#include "ui/hints/hint_number.h"

namespace doors::r117 {
namespace {

using testing::ElementsAre;

// The ninja house with its basement and loft, played from saves that its own steps would leave.
class NinjaHouseBelowAndAbove : public RoomTest {
protected:
    NinjaHouseBelowAndAbove() : RoomTest(117) {}

    // Every event from the first to `last`, but those left out.
    static std::vector<int> Upto(int last, std::initializer_list<int> without = {}) {
        std::vector<int> events;
        for (int e = 1; e <= last; ++e)
            if (std::ranges::find(without, e) == without.end()) events.push_back(e);
        return events;
    }
    static Room117Controller& Controller() { return *FindTagged(tag::kRoomController)->Get<Room117Controller>(); }
    static NodeRef Lock() { return RoomObject(fmt::format("{}/Jyomae", kFusumaPath)); }
    static NodeRef Doll(int doll) { return RoomObject(fmt::format("{}/Kokeshi{}", kKokeshiPath, doll + 1)); }
    void TapAndRest(std::string_view area) {
        player->Tap(area);
        player->Settle();
    }
};

// The climb locks navigation as it is asked for, so that neither a move nor the menu can cut in, and a second
// request while it is on its way takes the player nowhere else.
TEST_F(NinjaHouseBelowAndAbove, AClimbLocksAtOnceAndASecondRequestIsIgnored) {
    ContinueWith({{kFloorHatchSolved}});
    Go(112);
    player->Tap("SendMessageButton");
    EXPECT_TRUE(App::onMoveLock);
    EXPECT_FALSE(player->CanTap("BackButton"));
    player->Seconds(0.2f);
    SendTo(tag::kRoomController, "AgaruNawaHashigo");
    player->RunUntil([] { return !Controller().IsClimbing(); }, "the climb's end");
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, kBasementScreen);
    EXPECT_FALSE(App::onMoveLock);
}

// The last key is used seconds before the room clears. A player who leaves meanwhile finds the lock gone, and the
// doors open for the ending again.
TEST_F(NinjaHouseBelowAndAbove, TheExitReplaysTheEndingOnceTheLastKeyIsUsed) {
    ContinueWith({Upto(kLastKeyTaken, {kHalvesCombined}), {kLastKey}});
    EXPECT_TRUE(Lock()->IsActive());
    Go(120);
    Select(kLastKey);
    player->Tap("UseKeyButton0");
    Resume();
    ASSERT_TRUE(Between(kLastKeyUsed, kRoomClearedEvent));
    EXPECT_FALSE(Lock()->IsActive());

    Go(100);
    player->Tap("ScreenButton120");
    player->RunUntil([] { return IsEventSet(kRoomClearedEvent); }, "the clear");
    Resume();
    EXPECT_FALSE(Lock()->IsActive()) << "and for good once cleared";
}

// The seven pairs beyond the doors start 0.65 s apart, and the clear is asked for as the seventh starts.
TEST_F(NinjaHouseBelowAndAbove, TheSevenPairsOpenInTurnAndTheClearComesWithTheLast) {
    constexpr int kFramesApart = 39;  // 0.65 s
    ContinueWith({Upto(kLastKeyUsed, {kHalvesCombined})});
    NodeRef doors = RoomObject(kFusumaPath);
    auto left = [&](int k) { return doors->Find(fmt::format("ClearObj/r117_clear_fusuma/r117_clear_fusumaL{}", k)); };
    const float shut = left(1)->Position().x;
    doors->Send("OpenClearFusuma");
    for (int k = 1; k <= 7; ++k) {
        player->Frames(k == 1 ? kFramesApart - 2 : kFramesApart - 4);
        EXPECT_FLOAT_EQ(left(k)->Position().x, shut) << "pair " << k << " before its turn";
        EXPECT_FALSE(IsEventSet(kRoomClearedEvent)) << "before pair " << k;
        player->Frames(4);
        EXPECT_GT(left(k)->Position().x, shut) << "pair " << k << " in its turn";
    }
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
}

// The mallet's swing leaves a bundle in the box, which comes apart into five items at one tap.
TEST_F(NinjaHouseBelowAndAbove, TheBundleGivesFiveItemsAtOnceWithNoZoomView) {
    ContinueWith({{kFloorHatchSolved, kWickerLightsSolved}});
    Go(813);
    player->Tap("ScreenButton814");
    player->RunUntil([] { return IsEventSet(kMalletSwung); }, "the swing");
    EXPECT_TRUE(RoomObject(fmt::format("{}/UchideKoduti", kTsuduraPath))->IsActive()) << "saved before the swing";
    player->RunUntil([] { return App::nowScreenNo == kBundleScreen; }, "the bundle's screen");
    player->Settle();
    TapAndRest("GetItemButton19");
    EXPECT_THAT(Bar(), ElementsAre(kDaruma, kCrow1, kKokeshi, kShuriken3, kHairpin));
    EXPECT_EQ(ItemState(kBundle), Const::ItemInfo::NO_ITEM);
    EXPECT_FALSE(player->CanTap("ZoomItemBoard/ItemButton"));
    EXPECT_TRUE(IsEventSet(kBundleTaken));
}

// Two places swap their dolls; a doll left lifted is set down as the player leaves, and a hint that shows the
// answer puts the row back as it was, the lifted doll lifted.
TEST_F(NinjaHouseBelowAndAbove, DollsSwapAndALiftedOneStaysLiftedThroughAHint) {
    ContinueWith({{kKokeshiPlaced}});
    Go(541);
    const float rest = Doll(0)->Position().y;
    const Vec3 place0 = Doll(0)->Position(), place3 = Doll(3)->Position();
    TapAndRest("GrpButtonObj/Button1");
    TapAndRest("GrpButtonObj/Button4");
    EXPECT_EQ(UnitEntry(), (std::vector<int>{3, 1, 2, 0, 0, 0, 0, 0}));
    EXPECT_NEAR(glm::distance(Doll(0)->Position(), place3), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(Doll(3)->Position(), place0), 0, 1e-4f);

    TapAndRest("GrpButtonObj/Button2");
    const float lifted = Doll(1)->Position().y;
    EXPECT_GT(lifted, rest);
    NodeRef row = RoomObject(kKokeshiPath);
    row->Send("SetSeikaiKokeshiForHint");
    row->Send("ModosuKokeshiForHint");
    EXPECT_NEAR(Doll(1)->Position().y, lifted, 1e-4f);
    EXPECT_NEAR(Doll(3)->Position().x, place0.x, 1e-4f);

    TapAndRest("BackButton");
    EXPECT_NEAR(Doll(1)->Position().y, rest, 1e-4f);
}

// The row's OK does not ask whether the found doll stands in it, so its screen is reached only once it does.
TEST_F(NinjaHouseBelowAndAbove, TheDollsLockWaitsForTheFourthDoll) {
    ContinueWith({{kCrow2Taken}, {kKokeshi}});
    GoToScreen(541);
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 540);
    EXPECT_FALSE(Doll(1)->IsActive());
}

// The shape panel takes the two halves, or the panel that they make, whichever the player holds.
TEST_F(NinjaHouseBelowAndAbove, TheShapePanelUsesUpTheHalvesOrTheJoinedPanel) {
    for (bool joined : {false, true}) {
        SCOPED_TRACE(joined);
        std::vector<int> events{kHalfATaken, kHalfBTaken, kLampSlideOpen};
        if (joined) events.push_back(kHalvesCombined);
        ContinueWith({events, joined ? std::vector<int>{kPanel} : std::vector<int>{kHalfA, kHalfB}});
        Walkthrough(*player).Play(kLampLit);
        EXPECT_TRUE(IsEventSet(kLampLit));
        EXPECT_TRUE(Bar().empty());
        EXPECT_EQ(ItemState(kPanel), joined ? Const::ItemInfo::DELETE_ITEM : Const::ItemInfo::NO_ITEM);
        EXPECT_EQ(ItemState(kHalfA), joined ? Const::ItemInfo::NO_ITEM : Const::ItemInfo::DELETE_ITEM);
    }
}

// The daruma's hatch holds the player for its turn and leaves the open daruma in its slot, on the room's own ground.
TEST_F(NinjaHouseBelowAndAbove, TheDarumaOpensInTheZoomViewOnTheRoomsOwnGround) {
    ContinueWith({{kBundleTaken}, {kCrow1, kDaruma}});
    const Color untinted = ZoomFrameColor();
    Walkthrough(*player).Zoom(kDaruma);
    EXPECT_EQ(ZoomFrameColor(), Color::Bytes(0xf2, 0xe1, 0xbd));
    player->Tap("ZoomItemBoard/ItemButton");
    EXPECT_TRUE(App::onMoveLock);
    EXPECT_FALSE(player->CanTap("CloseButton"));
    player->Settle();
    EXPECT_FALSE(App::onMoveLock);
    EXPECT_TRUE(IsEventSet(kDarumaHatchOpened));
    EXPECT_THAT(Bar(), ElementsAre(kCrow1, kOpenDaruma));
    Walkthrough(*player).CloseBoards();
    EXPECT_EQ(ZoomFrameColor(), untinted);
}

// The big daruma's letters wait for the hairpin in its mount. Tried while the mount is empty, the mount rattles with
// the refusal, as it does at a tap with nothing held; with the pin in, a wrong word leaves it still.
TEST_F(NinjaHouseBelowAndAbove, TheLettersRefusedForAnEmptyMountRattleIt) {
    std::vector<int> events = Upto(kMemoUnfolded, {2});
    events.insert(events.end(), {kHatchBClueSeen, kHatchGClueSeen, kGourdOpened});
    ContinueWith({events, {kOpenDaruma, kHairpin, kMemo}});
    NodeRef mount = RoomObject(kPinMountPath);
    const Vec3 rest = mount->Euler(), at = mount->Position();
    auto shaken = [&] {
        return glm::length(mount->Euler() - rest) > 0.1f || glm::length(mount->Position() - at) > 1e-4f;
    };
    Go(710);
    for (std::string_view tap : {"Screen710/UseItemButton16", "GrpButtonObj/OKButton"}) {
        player->Tap(tap);
        player->Frames(6);
        EXPECT_TRUE(shaken()) << tap;
        player->Seconds(2);
        EXPECT_FALSE(shaken());
    }
    EXPECT_FALSE(IsEventSet(kLettersSolved));

    Select(kHairpin);
    TapAndRest("Screen710/UseItemButton16");
    ASSERT_TRUE(IsEventSet(kHairpinSet));
    player->Tap("GrpButtonObj/OKButton");
    player->Frames(6);
    EXPECT_FALSE(shaken()) << "a wrong word, with the pin in";
    EXPECT_FALSE(IsEventSet(kLettersSolved));
}

// The board's slots fill in turn, and each shows a shuriken that was put there, 4 or 6 points as it was, after a
// restart too.
TEST_F(NinjaHouseBelowAndAbove, TheBoardShowsTheShurikenThatWerePutOnIt) {
    ContinueWith({Upto(kShuriken4Taken, {kHalvesCombined}), {kShuriken2, kShuriken1}});
    auto shown = [](int slot) {
        std::vector<int> kinds;
        for (int kind = 1; kind <= 4; ++kind)
            if (RoomObject(fmt::format("{}/SetShuriken{}/Kind{}", kShurikenPath, slot, kind))->IsActive())
                kinds.push_back(kind);
        return kinds;
    };
    Go(910);
    Select(kShuriken2);
    TapAndRest("ShurikenButton");
    EXPECT_THAT(shown(1), ElementsAre(2));
    EXPECT_THAT(shown(2), testing::IsEmpty());
    Select(kShuriken1);
    TapAndRest("ShurikenButton");
    EXPECT_THAT(shown(1), ElementsAre(1));
    EXPECT_THAT(shown(2), ElementsAre(2));
    Resume();
    EXPECT_THAT(shown(1), ElementsAre(1));
    EXPECT_THAT(shown(2), ElementsAre(2));
}

// A pressed light of the wicker box pulses and comes back to its own size, lit or not, and the box shows them so.
TEST_F(NinjaHouseBelowAndAbove, TheWickerLightsKeepTheirSizeWhenPressed) {
    ContinueWith({{kFloorHatchSolved}});
    Go(811);
    auto light = [](int n) {
        return RoomObject(fmt::format("{}/r117_chika_tsudura_button/r117_chika_tsudura_button{}", kTsuduraPath, n));
    };
    const Vec3 size = light(1)->WorldScale();
    TapAndRest("GrpButtonObj/Button1");
    TapAndRest("GrpButtonObj/Button2");
    TapAndRest("GrpButtonObj/Button2");
    for (int n : {1, 2}) EXPECT_NEAR(glm::distance(light(n)->WorldScale(), size), 0, 1e-4f) << "light " << n;
}

// The ceiling hatch answers a tap while it is shut, and the cord that ties it to the lamp shows until the lamp is lit
// and the hatch swings down.
TEST_F(NinjaHouseBelowAndAbove, TheShutCeilingHatchRattlesAndItsCordGoesWithTheLamp) {
    ContinueWith({{kHalfATaken, kHalfBTaken, kLampSlideOpen}, {kHalfA, kHalfB}});
    NodeRef hatch = RoomObject("TenjoHiraki"), cord = RoomObject("TenjoCord");
    auto tilt = [&] { return std::abs(std::remainder(hatch->Euler().z, 360.0f)); };
    Go(400);
    EXPECT_TRUE(cord->IsActive());
    player->Tap("Screen400/SendMessageButton");
    player->Frames(6);
    EXPECT_GT(tilt(), 0.1f) << "a rattle";
    player->Seconds(2);
    EXPECT_LT(tilt(), 1e-3f);

    Walkthrough(*player).Play(kLampLit);
    ASSERT_TRUE(IsEventSet(kLampLit));
    EXPECT_FALSE(cord->IsActive());
    Resume();
    EXPECT_FALSE(RoomObject("TenjoCord")->IsActive()) << "after a restart";
}

// The help for what lies behind the hanging scroll first shows the way there: the scroll on its wall, then the scroll
// unrolled, to be tapped again. Closing the help rolls it up as it was.
TEST_F(NinjaHouseBelowAndAbove, TheHelpBehindTheScrollShowsTheWayThroughIt) {
    ContinueWith({Upto(kHatchBOpen), {kCrow1, kKokeshi, kShuriken3, kHairpin, kOpenDaruma}});
    Go(200);
    ASSERT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM117), kHatchGOpen);
    NodeRef hanging = RoomObject(fmt::format("{}/Hanging", kKakejikuPath));
    auto unrolled = [&] { return hanging->Scale().y > 0.9f; };
    TapAndRest("HintButton");
    EXPECT_EQ(App::nowScreenNo, 200);
    EXPECT_FALSE(unrolled()) << "page 1: the scroll on its wall";
    TapAndRest("HintRightButton");
    EXPECT_TRUE(unrolled()) << "page 2: unrolled, to be tapped again";
    TapAndRest("HintCloseButton");
    EXPECT_FALSE(unrolled());
}

// The hints follow the steps in the order of play; the optional joining of the halves has none.
TEST_F(NinjaHouseBelowAndAbove, TheHintsFollowTheFiftyStepsInTheirOrder) {
    ContinueWith(Progress{});
    const std::vector<int> order{1,  3,  4,  5,  6,  7,  8,  9,  10, 18, 29, 11, 12, 13, 43, 14, 15,
                                 45, 16, 17, 20, 21, 22, 23, 24, 25, 27, 28, 31, 33, 34, 35, 36, 37,
                                 38, 39, 40, 30, 42, 46, 47, 50, 51, 52, 53, 54, 55, 56, 58, 59};
    EXPECT_EQ(FindTagged(tag::kRoomController)->Get<HintOrder>()->m_Events, order);
}

// On these screens their own steps come first, unless a row's condition is unmet or all its steps are done.
TEST_F(NinjaHouseBelowAndAbove, SomeScreensPutTheirOwnStepFirst) {
    struct Case {
        int screen;
        std::vector<int> events;
        int hint;
    };
    const Case cases[] = {
        {721, {kFloorHatchSolved}, kHatchWClueSeen},     {100, {kFloorHatchSolved}, kWickerLightsSolved},
        {530, {kFloorHatchSolved}, kWickerLightsSolved}, {530, {kFloorHatchSolved, kButtonBoxSeen}, kTargetSeen},
        {550, {kCrow2Taken}, kFloorHatchSolved},         {550, {kCrow2Taken, kCrow3Taken, kCrow1Turned}, kCrow2Turned},
        {210, {kAlcoveSolved}, kFloorHatchSolved},
    };
    ContinueWith(Progress{});
    for (const Case& c : cases) {
        App::eventInfo = {};
        for (int e : c.events) App::eventInfo[e] = true;
        App::nowScreenNo = c.screen;
        EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM117), c.hint) << "on " << c.screen;
    }
}

}  // namespace
}  // namespace doors::r117
