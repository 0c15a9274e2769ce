#include "engine/canvas/touch.h"
#include "engine/draw/camera.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r119/controller.h"
#include "rooms/r119/names.h"
#include "support/room_test.h"
#include "ui/hints/hint_number.h"

namespace doors::r119 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Room = Room119Controller;

constexpr const char* kCodes[kVariants] = {"635", "525", "853"};

// Counts the refusals that the room asks the mixer for.
struct RefusalProbe : Component {
    int refusals = 0;
    void PlayLockKeySound() { ++refusals; }
};
DOORS_COMPONENT(RefusalProbe, OPERATIONS(PlayLockKeySound));

// The hint order, as the walkthrough plays it.
const std::vector<int> kOrder{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23,
                              24, 25, 26, 28, 29, 30, 31, 32, 68, 69, 70, 33, 34, 35, 36, 37, 38, 39, 41, 73, 74, 42,
                              43, 40, 44, 45, 47, 48, 49, 50, 51, 52, 54, 55, 56, 57, 72, 58, 59, 60, 64, 65, 66, 67};

// Every event of the hint order before `until`, and those that its steps set along the way.
std::vector<int> Before(int until) {
    std::vector<int> events;
    for (int event : kOrder) {
        if (event == until) break;
        events.push_back(event);
    }
    auto has = [&](int event) { return std::ranges::find(events, event) != events.end(); };
    if (has(kBoltRRemoved)) events.push_back(kBothBoltsRemoved);
    if (has(kCandleSlot3Set)) events.push_back(kAllCandlesSet);
    if (has(kRainbowPaintGiven)) events.push_back(kRainbowPainted);
    if (has(kFlameHeightsSeen)) events.push_back(kCandlesMelted);
    return events;
}

// The first node of that name at or below `node`, at any depth.
NodeRef Named(NodeRef node, std::string_view name) {
    if (node->Name() == name) return node;
    for (NodeRef child : node->Children())
        if (NodeRef found = Named(child, name)) return found;
    return {};
}

// The house with the rooftop, played from saves that its own steps would leave.
class HouseWithRooftop : public RoomTest {
protected:
    HouseWithRooftop() : RoomTest(119) {}

    // Continues with the riddle's variant stored as `variant`, which may be any number at all.
    void ContinueWithVariant(int variant, const Progress& progress) {
        ContinueWith(progress);
        Store().SetInt(kKeyNazoKey.key, variant);
        Store().Flush();
        player->Frames(1);
        Resume();
    }
    static NodeRef RoomNode(std::string_view path) { return FindTagged(tag::kRoomController)->Find(path); }
    static std::string Stored(const RoomKey& key) { return Store().GetString(key.key); }
    static Room& Controller() { return *FindTagged(tag::kRoomController)->Get<Room>(); }
    static NodeRef CloseButton() { return FindTagged(tag::kZoomItemBoard)->Find("CloseButton"); }
    // Opens the zoom view of the item in the bar's first cell, and taps its model once.
    void ZoomFirstAndTap() {
        TapCell(0);
        TapCell(0);
        player->Tap("ZoomItemBoard/ItemButton");
    }
    // Opens the zoom view of the first cell's item, chooses the second's, and taps the model with it.
    void ZoomFirstAndTapWithSecond(int second) {
        TapCell(0);
        TapCell(0);
        TapCell(1);
        ASSERT_TRUE(IsItemSelected(second));
        player->Tap("ZoomItemBoard/ItemButton");
    }
};

// Each variant's lock opens to its own code only, and only once the clue that its picture points to has been seen.
TEST_F(HouseWithRooftop, TheKeyLockTakesOnlyItsVariantsCodeAfterItsClue) {
    for (int variant = 0; variant < kVariants; ++variant) {
        SCOPED_TRACE(variant);
        for (bool clueSeen : {false, true}) {
            std::vector<int> events = Before(kKeyLockSolved);
            if (clueSeen) events.push_back(kKeyClue0Seen + variant);
            for (int code = 0; code < kVariants; ++code) {
                ContinueWithVariant(variant, {events});
                App::shikakePass["Suji3"] = kCodes[code];
                Go(130);
                player->TapAndSettle("OKButton");
                EXPECT_EQ(IsEventSet(kKeyLockSolved), clueSeen && code == variant) << "code " << kCodes[code];
            }
        }
    }
}

// The walkthrough clears the room whichever riddle was drawn.
TEST_F(HouseWithRooftop, EachVariantCanBeFinished) {
    for (int variant = 0; variant < kVariants; ++variant) {
        SCOPED_TRACE(variant);
        ContinueWithVariant(variant, {Before(kKeyLockSolved)});
        Finish();
        EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
        EXPECT_TRUE(IsEventSet(kKeyClue0Seen + variant));
        EXPECT_THAT(player->Faults(), IsEmpty());
    }
}

// The hint for the key lock is that of the variant's clue until the clue has been seen.
TEST_F(HouseWithRooftop, TheKeyLocksHintWaitsForTheVariantsClue) {
    ContinueWithVariant(1, {Before(kKeyLockSolved)});
    EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM119), kKeyClue1Seen);
    ContinueWithVariant(1, {Before(kKeyLockSolved), {}});
    SaveEvent(kKeyClue0Seen);
    EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM119), kKeyClue1Seen) << "another variant's clue is no help";
    SaveEvent(kKeyClue1Seen);
    EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM119), kKeyLockSolved);
}

// The books only slide: once the numeral box is open, the hint moves on past them, whether the box was opened in
// this visit (the lock says so) or the game was saved with it open.
TEST_F(HouseWithRooftop, TheHintLeavesTheBooksOnceTheNumeralBoxIsOpen) {
    std::vector<int> events = Before(kBooksLUMoved);
    events.push_back(kRomanWheelsSolved);
    ContinueWith({events});
    EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM119), kWindUpKeyTaken);
}

// Freed by the cut, the ladder stands let down at once, so that the wall's wide view shows it where its tap leads.
TEST_F(HouseWithRooftop, TheLadderStandsOnceTheRopeIsCut) {
    auto ladder = [] {
        std::function<NodeRef(NodeRef)> find = [&](NodeRef node) -> NodeRef {
            if (node->Name() == "LoftLadder") return node;
            for (NodeRef child : node->Children())
                if (NodeRef found = find(child)) return found;
            return nullptr;
        };
        NodeRef found = find(FindTagged(tag::kRoomController));
        EXPECT_TRUE(found);
        return found;
    };
    ContinueWith({Before(kRopeCut)});
    const Quat folded = ladder()->Rotation();
    ContinueWith({Before(kLoftLadderDown)});
    Go(300);
    EXPECT_NE(ladder()->Rotation(), folded) << "the ladder stays folded under the ceiling";
}

// A tap on the rope with nothing chosen, or with the knife folded, sets it swaying with the refusal's sound, and
// leaves it uncut.
TEST_F(HouseWithRooftop, TheRopeSwaysAtATapWithoutTheOpenBlade) {
    for (bool knife : {false, true}) {
        ContinueWith({Before(kRopeCut), {kKeyKnife}});
        Ref<RefusalProbe> probe = FindTagged(tag::kAudioMixerController)->Add<RefusalProbe>();
        Go(330);
        if (knife) Select(kKeyKnife);
        const NodeRef rope = Named(FindTagged(tag::kRoomController), "MadoRope");
        const float swing = FarthestAfterTap("Rope", [&] { return glm::eulerAngles(rope->Rotation()); });
        EXPECT_GT(swing, 0.01f) << (knife ? "the folded knife" : "nothing chosen");
        EXPECT_EQ(probe->refusals, 1);
        player->Settle();
        EXPECT_FALSE(IsEventSet(kRopeCut));
        EXPECT_TRUE(rope->IsActive());
    }
}

// Cups stacked and turned stand as they were after a reload; a new game empties the stand and keeps the variant.
TEST_F(HouseWithRooftop, TheStandSurvivesAReloadAndANewGameEmptiesItButKeepsTheVariant) {
    ContinueWithVariant(2, {Before(kCupStandSolved), {kCup1, kCup2, kCup3, kCup4}});
    ZoomFirstAndTap();
    player->Settle();
    player->TapAndSettle("CloseButton");
    EXPECT_EQ(Stored(kTurnCupKey), "1000");
    Go(180);
    Select(kCup1);
    player->TapAndSettle("CupStand");
    Select(kCup3);
    player->TapAndSettle("CupStand");
    EXPECT_EQ(Stored(kCupPosKey), "0299");
    EXPECT_EQ(RoomNode(kCupStandPath)->Children().size(), size_t{kCupCount}) << "no steam over a cup";

    Resume();
    EXPECT_EQ(Room::m_CoffeeCupPos, (std::array{0, 2, 9, 9}));
    EXPECT_EQ(Room::m_OnTurnCoffeeCup, (std::array{true, false, false, false}));
    NodeRef cup1 = RoomNode(fmt::format("{}/r119_item_coffee_cup1", kCupStandPath));
    NodeRef cup3 = RoomNode(fmt::format("{}/r119_item_coffee_cup3", kCupStandPath));
    EXPECT_TRUE(cup1->IsActive() && cup3->IsActive());
    EXPECT_NEAR(cup1->Euler().y, 150, 1e-3f) << "turned about";
    EXPECT_GT(cup3->Position().y, cup1->Position().y) << "on top";
    EXPECT_FALSE(RoomNode(fmt::format("{}/r119_item_coffee_cup2", kCupStandPath))->IsActive());

    Resume(Player::Entry::New);
    EXPECT_EQ(Room::m_CoffeeCupPos, (std::array{9, 9, 9, 9}));
    EXPECT_FALSE(Store().Has(kCupPosKey.key));
    EXPECT_FALSE(Store().Has(kTurnCupKey.key));
    EXPECT_EQ(Store().GetInt(kKeyNazoKey.key, -1), 2);
    EXPECT_EQ(Room::m_KeyNazo, 2);
}

// The fourth cup opens the stand only with cups 1, 2 and 4 turned about and 3 not.
TEST_F(HouseWithRooftop, TheStandWantsExactlyCupsOneTwoAndFourTurned) {
    for (const char* turns : {"1101", "1111", "1100"}) {
        SCOPED_TRACE(turns);
        ContinueWith({Before(kCupStandSolved), {kCup4}, {kCup1, kCup2, kCup3}});
        Store().SetString(kCupPosKey.key, "0129");
        Store().SetString(kTurnCupKey.key, turns);
        Store().Flush();
        player->Frames(1);
        Resume();
        Go(180);
        Select(kCup4);
        player->TapAndSettle("CupStand");
        EXPECT_EQ(IsEventSet(kCupStandSolved), std::string_view(turns) == "1101");
    }
}

// A full stack that stands wrong is refused out loud, and so is a tap on the empty stand with no cup held; the cups
// stay where they were put.
TEST_F(HouseWithRooftop, TheStandRefusesAWrongFullStackAndATapWithNothingHeld) {
    ContinueWith({Before(kCupStandSolved), {kCup1, kCup2, kCup3, kCup4}});
    Go(180);
    Ref<RefusalProbe> probe = FindTagged(tag::kAudioMixerController)->Add<RefusalProbe>();
    player->TapAndSettle("CupStand");
    EXPECT_EQ(probe->refusals, 1) << "an empty stand, nothing held";
    for (int cup : {kCup1, kCup2, kCup3}) {
        Select(cup);
        player->TapAndSettle("CupStand");
    }
    EXPECT_EQ(probe->refusals, 1) << "a stack not yet full is no refusal";
    Select(kCup4);
    player->TapAndSettle("CupStand");
    EXPECT_EQ(probe->refusals, 2) << "no cup turned: the full stack is wrong";
    EXPECT_FALSE(IsEventSet(kCupStandSolved));
    EXPECT_EQ(Room::m_CoffeeCupPos, (std::array{0, 1, 2, 3}));
}

// A stored value of the wrong length or range counts as missing: the stand is empty, no cup turned, and a variant
// outside 0 to 2 is drawn afresh and stored.
TEST_F(HouseWithRooftop, DamagedRoomKeysCountAsMissing) {
    struct Damage {
        const char *cups, *turns;
        int variant;
    };
    for (const Damage& damage : {Damage{"01", "11", 3}, Damage{"01239", "11011", -1}, Damage{"0149", "1121", 99},
                                 Damage{"0099", "1x01", 7}, Damage{"abcd", "", 2}}) {
        SCOPED_TRACE(damage.cups);
        ContinueWith({Before(kCupStandSolved)});
        Store().SetString(kCupPosKey.key, damage.cups);
        Store().SetString(kTurnCupKey.key, damage.turns);
        Store().SetInt(kKeyNazoKey.key, damage.variant);
        Store().Flush();
        player->Frames(1);
        Resume();
        EXPECT_EQ(Room::m_CoffeeCupPos, (std::array{9, 9, 9, 9}));
        EXPECT_EQ(Room::m_OnTurnCoffeeCup, (std::array{false, false, false, false}));
        EXPECT_TRUE(Room::m_KeyNazo >= 0 && Room::m_KeyNazo < kVariants);
        if (damage.variant >= 0 && damage.variant < kVariants) {
            EXPECT_EQ(Room::m_KeyNazo, damage.variant);
        }
        EXPECT_EQ(Store().GetInt(kKeyNazoKey.key, -7), Room::m_KeyNazo);
        EXPECT_THAT(player->Faults(), IsEmpty());
    }
}

// A damaged stand does not lose the cups that were put on it: they stand there again, and can be taken back.
TEST_F(HouseWithRooftop, ADamagedStandGivesBackTheCupsThatWereOnIt) {
    ContinueWith({Before(kCupStandSolved), {}, {kCup2, kCup3}});
    Store().SetString(kCupPosKey.key, "x7");
    Store().Flush();
    player->Frames(1);
    Resume();
    EXPECT_EQ(Room::m_CoffeeCupPos, (std::array{1, 2, 9, 9}));
    EXPECT_EQ(Stored(kCupPosKey), "1299");
    Go(180);
    player->TapAndSettle("CupStand");
    EXPECT_THAT(Bar(), ElementsAre(kCup3));
}

// The rainbow paint given first and the brush on a later visit, across a reload, still paint the rainbow and free the
// candle; and the canvas shows the rainbow only once it has been painted.
TEST_F(HouseWithRooftop, PaintBeforeBrushAcrossAReloadStillPaintsTheRainbow) {
    ContinueWith({Before(kBrushGiven), {kBrush, kRainbowPaint}});
    NodeRef canvas = RoomNode("Campus");
    const PictureRef clouds = canvas->Get<MeshRenderer>()->picture;
    Go(540);
    Select(kRainbowPaint);
    player->TapAndSettle("PinkMouse");
    EXPECT_TRUE(IsEventSet(kRainbowPaintGiven));
    EXPECT_FALSE(IsEventSet(kRainbowPainted));

    Resume();
    EXPECT_EQ(RoomNode("Campus")->Get<MeshRenderer>()->picture, clouds) << "the paint given is not yet a rainbow";
    EXPECT_TRUE(RoomNode("PenkiRainbow")->IsActive()) << "its can waits by the easel";
    EXPECT_FALSE(RoomNode("SoraNiji")->IsActive());
    Go(540);
    Select(kBrush);
    player->Tap("PinkMouse");
    player->RunUntil([] { return App::nowScreenNo == kRainbowPaintedScreen; }, "the rainbow");
    player->Settle();
    EXPECT_TRUE(IsEventSet(kRainbowPainted));
    EXPECT_NE(RoomNode("Campus")->Get<MeshRenderer>()->picture, clouds);
    EXPECT_TRUE(RoomNode("GetItemCandle1")->IsActive());

    Resume();
    EXPECT_NE(RoomNode("Campus")->Get<MeshRenderer>()->picture, clouds);
    EXPECT_TRUE(RoomNode("GetItemCandle1")->IsActive()) << "the candle waits until it is taken";
    EXPECT_TRUE(RoomNode("SoraNiji")->IsActive());
}

// With the wind-up key chosen, the first tap on the figure in its close-up winds the key in.
TEST_F(HouseWithRooftop, TheWindUpKeyGoesInAtTheFirstTap) {
    ContinueWith({Before(kFigureCombined), {kMouseFigure, kWindUpKey}});
    ZoomFirstAndTapWithSecond(kWindUpKey);
    player->Settle();
    EXPECT_TRUE(IsEventSet(kFigureCombined));
    EXPECT_THAT(Bar(), ElementsAre(kTinMouse));
}

// The box's key goes as the box is unlocked, a moment before the lid is up. The close button waits for the lid, and
// a box that was unlocked but left shut opens again at a tap, with no key.
TEST_F(HouseWithRooftop, AnUnlockedBoxOpensWithoutItsKeyAndTheBoardWaitsForTheLid) {
    ContinueWith({Before(kTreasureBoxOpened), {kTreasureBox, kBoxKey}});
    ZoomFirstAndTapWithSecond(kBoxKey);
    player->Seconds(0.5f);
    EXPECT_TRUE(IsEventSet(kTreasureBoxOpened));
    EXPECT_EQ(ItemState(kBoxKey), Const::ItemInfo::DELETE_ITEM);
    EXPECT_FALSE(CloseButton()->IsActive()) << "no closing while the lid rises";
    player->Settle();
    EXPECT_TRUE(CloseButton()->IsActive());
    EXPECT_FALSE(App::onMoveLock);
    EXPECT_THAT(Bar(), ElementsAre(kOpenTreasureBox));

    // The same box, saved unlocked with its key gone, as a board closed too soon would have left it.
    ContinueWith({Before(kTreasureBoxOpened), {kTreasureBox}});
    SaveEvent(kTreasureBoxOpened);
    ZoomFirstAndTap();
    player->Settle();
    EXPECT_THAT(Bar(), ElementsAre(kOpenTreasureBox));
}

// The locked box tapped in its close-up without its key answers with the refusal's sound and stays shut.
TEST_F(HouseWithRooftop, TheLockedBoxRefusesATapWithoutItsKey) {
    ContinueWith({Before(kTreasureBoxOpened), {kTreasureBox, kBoxKey}});
    Ref<RefusalProbe> probe = FindTagged(tag::kAudioMixerController)->Add<RefusalProbe>();
    ZoomFirstAndTap();
    player->Settle();
    EXPECT_EQ(probe->refusals, 1);
    EXPECT_FALSE(IsEventSet(kTreasureBoxOpened));
    EXPECT_THAT(Bar(), ElementsAre(kTreasureBox, kBoxKey));
}

// The knife opens and folds with the close button gone meanwhile, and the bar shows it as it stands.
TEST_F(HouseWithRooftop, TheKnifeHidesTheCloseButtonWhileItTurns) {
    ContinueWith({Before(kRopeCut), {kKeyKnife}});
    for (bool opens : {true, false}) {
        ZoomFirstAndTap();
        player->Frames(3);
        EXPECT_FALSE(CloseButton()->IsActive());
        EXPECT_TRUE(App::onMoveLock);
        player->Settle();
        EXPECT_TRUE(CloseButton()->IsActive());
        EXPECT_FALSE(App::onMoveLock);
        EXPECT_EQ(IsEventSet(kKnifeUnfolded), opens);
        player->TapAndSettle("CloseButton");
    }
}

// Lit, the candles burn down where the player watches, each to its own height, and the screen stays.
TEST_F(HouseWithRooftop, TheLitCandlesBurnDownInView) {
    ContinueWith({Before(kCandlesLit), {kLitTorch}});
    Go(905);
    Select(kLitTorch);
    player->Tap("LightCandles");
    const NodeRef purple = RoomNode(fmt::format("{}/r119_candle5", kCandlePath));
    player->RunUntil([&] { return purple->Scale().y < 0.5f; }, "the purple candle burning down");
    EXPECT_FALSE(IsEventSet(kCandlesMelted)) << "still burning";
    player->RunUntil([] { return !App::onMoveLock; }, "the candles burnt down");
    EXPECT_TRUE(IsEventSet(kCandlesMelted));
    EXPECT_EQ(App::nowScreenNo, 905);
    EXPECT_TRUE(RoomNode(fmt::format("{}/CandleToketa", kCandlePath))->IsActive());
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The tin mouse's walk leaves a numbered badge at each sign it passes, lit in the walk's order, kept when the walk is
// over and after a reload: the order of the signs can be read at leisure.
TEST_F(HouseWithRooftop, TheTinMouseLeavesItsRouteNumberedOnTheTable) {
    ContinueWith({Before(kTinMousePlaced), {kTinMouse}});
    auto number = [](int i) { return Named(FindTagged(tag::kRoomController), fmt::format("WalkNumber{}", i)); };
    for (int i = 1; i <= 5; ++i) ASSERT_FALSE(number(i)->IsActive()) << "no badge before the walk, " << i;
    Go(780);
    Select(kTinMouse);
    player->Tap("PlaceTinMouse");
    // The frame at which each badge first showed: one after another, none together.
    std::vector<int> lit(5, -1);
    int frame = 0;
    player->RunUntil(
        [&] {
            ++frame;
            for (int i = 1; i <= 5; ++i)
                if (lit[i - 1] < 0 && number(i)->IsActive()) lit[i - 1] = frame;
            return App::nowScreenNo == kTinMouseWalkedScreen;
        },
        "the walk over");
    for (int i = 1; i < 5; ++i) EXPECT_GT(lit[i], lit[i - 1]) << "badge " << i + 1 << " lit after badge " << i;
    EXPECT_GT(lit[0], 0);
    player->Settle();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(number(i)->IsActive()) << "kept after the walk, " << i;
    Resume();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(number(i)->IsActive()) << "kept after a reload, " << i;
}

// Once opened, the wall box beside the candles stays open, its torch taken or not, and after a reload.
TEST_F(HouseWithRooftop, TheWallBoxStaysOpenOnceOpened) {
    ContinueWith({Before(kTorchTaken)});
    Walkthrough(*player).Play(kTorchTaken);
    ASSERT_TRUE(IsEventSet(kTorchTaken));
    Go(900);
    player->Settle();
    EXPECT_NEAR(RoomNode("RackDoor")->Euler().z, 90, 1e-2f) << "shut again on leaving";
    player->Enter(room, Player::Entry::Continue);
    EXPECT_NEAR(RoomNode("RackDoor")->Euler().z, 90, 1e-2f) << "shut again after a reload";
}

// The candles melt as the screen on which they were lit goes. When it goes with the room, for the title, there is no
// room left to save in: they melt at the next entry instead.
TEST_F(HouseWithRooftop, LeavingTheLitCandlesWithTheRoomMeltsThemAtTheNextEntry) {
    ContinueWith({Before(kCandlesLit), {kLitTorch}});
    Go(905);
    Select(kLitTorch);
    player->Tap("LightCandles");
    player->Frames(30);
    ASSERT_TRUE(IsEventSet(kCandlesLit));
    const int stage = App::gameStage;
    App::gameStage = Const::STAGE::TITLE;
    SendTo(tag::kPanelWall, "ClearScreen");
    player->Frames(1);
    App::gameStage = stage;
    EXPECT_THAT(player->Faults(), IsEmpty());
    EXPECT_FALSE(IsEventSet(kCandlesMelted));
    player->Enter(room, Player::Entry::Continue);
    EXPECT_TRUE(IsEventSet(kCandlesMelted));
    EXPECT_TRUE(RoomNode(fmt::format("{}/CandleToketa", kCandlePath))->IsActive());
    EXPECT_FALSE(RoomNode(fmt::format("{}/r119_candle2", kCandlePath))->IsActive());
}

// A pot left in the middle of its lift is put back where it stands, and stays there.
TEST_F(HouseWithRooftop, APotLeftWhileLiftingIsPutBack) {
    ContinueWith({Before(kPot1Lifted)});
    NodeRef pot = RoomNode(fmt::format("{}/r119_hachiue1", kPotPath));
    const Vec3 standing = pot->Position();
    Go(121);
    player->Tap("Pot1");
    player->Frames(3);
    player->Tap("BackButton");
    player->Settle();
    EXPECT_NEAR(glm::distance(pot->Position(), standing), 0, 1e-4f);
    EXPECT_NEAR(glm::length(pot->Euler()), 0, 1e-3f);
}

// The climb locks navigation as it is asked for, and a second request on its way takes the player nowhere else.
TEST_F(HouseWithRooftop, AClimbLocksAtOnceAndASecondRequestIsIgnored) {
    ContinueWith({Before(kClimbedUp)});
    Go(333);
    player->Tap("ClimbUp");
    EXPECT_TRUE(App::onMoveLock);
    EXPECT_FALSE(player->CanTap("BackButton"));
    SendTo(tag::kRoomController, "OriruHashigo");
    player->RunUntil([] { return !Controller().IsClimbing(); }, "the climb's end");
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, kLoftScreen);
    EXPECT_FALSE(IsEventSet(kClimbedDown));
}

// The painter's bubble asks for the brush and the rainbow paint, then for the balloon paint until she has it.
TEST_F(HouseWithRooftop, ThePainterShowsTheBalloonPaintAsHerNextWish) {
    const auto balloon_wish = [&](const Progress& progress) {
        ContinueWith(progress);
        Go(540);
        NodeRef root = FindTagged(tag::kCanvasUI);
        while (root->Parent()) root = root->Parent();
        EXPECT_TRUE(Named(root, "PainterWish")) << "the painter's bubble is drawn";
        NodeRef wish = Named(root, "BalloonWish");
        return wish && wish->IsActive();
    };
    EXPECT_FALSE(balloon_wish({Before(kBrushGiven)}));
    EXPECT_TRUE(balloon_wish({Before(kCandle1Taken)}));
    EXPECT_FALSE(balloon_wish({Before(kBalloonBoarded)}));
}

// A tap anywhere on the face of the bookshelf's box, top or bottom, opens its lock.
TEST_F(HouseWithRooftop, TheBookBoxOpensFromATapOnItsFace) {
    for (float up : {-0.12f, 0.0f, 0.12f}) {
        ContinueWith({Before(kBookClueSeen)});
        Go(200);
        NodeRef root = FindTagged(tag::kCanvasUI);
        while (root->Parent()) root = root->Parent();
        const Vec3 face = Named(root, "BookBox")->WorldPosition() + Vec3(0, up, 0);
        player->Tap(Drawn(face));
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, 260) << "at " << up << " up the box";
    }
}

// The opened door of the second room is a way through: a tap on its doorway leads to the kitchen.
TEST_F(HouseWithRooftop, TheOpenedDoorLeadsThroughToTheKitchen) {
    ContinueWith({Before(kKeyLockSolved)});
    Go(940);
    ExpectWay({{"ScreenButton941", 943}, {"ThroughDoor", 300}});
}

// Once the balloon has been boarded, tapping it again replays the ending, also after a quit before the clear.
TEST_F(HouseWithRooftop, TheBalloonReplaysTheEndingOnceBoarded) {
    ContinueWith({Before(kBalloonBoarded)});
    SaveEvent(kBalloonBoarded);
    Go(561);
    player->Tap("Balloon");
    player->RunUntil([] { return IsEventSet(kRoomClearedEvent); }, "the clear");
    // The clear screen comes to rest: the balloon drifts off and then hangs still.
    EXPECT_NO_THROW(player->Settle());
}

// Neither the box nor the board that gives its pattern can be opened until the marbles are flicked: the buttons lie
// under a blue cover like the board's, and a tap on either only rattles. Once uncovered, on every shape of screen,
// each peg is tapped where it is drawn, the OK lies clear of the back button, and the pattern entered peg by peg
// opens it.
TEST_F(HouseWithRooftop, TheRooftopBoxIsCoveredUntilTheMarblesAndThenTakesItsPattern) {
    ContinueWith({Before(kMarbleFlicked)});
    Go(600);
    EXPECT_FALSE(player->CanTap("ScreenButton640")) << "the box's screen is shut while its buttons are covered";
    EXPECT_TRUE(RoomNode("OkujoBox/OkujoBoxLid/OkujoBoxCover")->IsActive());
    const Quat covered = RoomNode("OkujoBox/OkujoBoxLid/OkujoBoxCover")->Rotation();
    Go(630);
    EXPECT_FALSE(player->CanTap("ScreenButton532")) << "the board's pattern stays covered until the marbles";
    EXPECT_EQ(RoomNode("OkujoBox/OkujoBoxLid/OkujoBoxCover")->Rotation(), covered);

    const std::string pattern = "0101000100000010010010010";
    for (glm::ivec2 size : {glm::ivec2{540, 960}, {720, 960}, {540, 1170}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.size = size;
        ContinueWith({Before(kRooftopBoxSolved)});
        EXPECT_NE(RoomNode("OkujoBox/OkujoBoxLid/OkujoBoxCover")->Rotation(), covered) << "the cover stands open";
        Go(640);
        for (std::string_view name : {"OKButton", "BoxButton1", "BoxButton6", "BoxButton21", "BoxButton25"})
            ExpectUncovered(name);
        for (size_t i = 0; i < pattern.size(); ++i)
            if (pattern[i] == '1') player->TapAndSettle(fmt::format("BoxButton{}", i + 1));
        EXPECT_EQ(App::shikakePass["BoxButton"], pattern);
        player->TapAndSettle("OKButton");
        EXPECT_TRUE(IsEventSet(kRooftopBoxSolved));
    }
}

// The marbles that knock the board's cover open uncover the box's buttons too, so that the box reads as open from
// the deck before it is ever visited, and the first tap on it goes to its buttons.
TEST_F(HouseWithRooftop, TheBoxUncoversWithTheBoardAndItsFirstTapGoesToItsButtons) {
    ContinueWith({Before(kMarbleFlicked), {kMarble}});
    const Quat covered = RoomNode("OkujoBox/OkujoBoxLid/OkujoBoxCover")->Rotation();
    PlayUpTo(kRooftopBoxSolved);
    ASSERT_EQ(App::nowScreenNo, 532);
    player->TapAndSettle("BackButton");
    ASSERT_EQ(App::nowScreenNo, 600);
    EXPECT_NE(RoomNode("OkujoBox/OkujoBoxLid/OkujoBoxCover")->Rotation(), covered) << "the box looks as shut as before";
    player->TapAndSettle("ScreenButton640");
    EXPECT_EQ(App::nowScreenNo, 640);
}

// Only the card at the place that the kitchen's picture points to shows dice; the other two show no code to read.
TEST_F(HouseWithRooftop, OnlyTheDrawnVariantsCardShowsItsDice) {
    for (int variant = 0; variant < kVariants; ++variant) {
        SCOPED_TRACE(fmt::format("variant {}", variant));
        ContinueWithVariant(variant, {});
        const Room& room = Controller();
        const std::array<const char*, kVariants> names{"TrainCard", "ClockCard", "GlobeCard"};
        for (int card = 0; card < kVariants; ++card) {
            const char* name = names.at(card);
            const PictureRef shown = Named(FindTagged(tag::kRoomController), name)->Get<MeshRenderer>()->picture;
            EXPECT_EQ(shown == room.m_KeyCardTexture.at(card), card == variant) << name;
            EXPECT_EQ(shown == room.m_KeyCardPlainTexture.at(card), card != variant) << name;
        }
    }
}

// The lid's knob opens it from the view of the dice as well as from the first view of the train.
TEST_F(HouseWithRooftop, TheTrainsLidOpensFromTheDiceView) {
    ContinueWith({Before(kTrainHatchOpen)});
    Go(711);
    player->TapAndSettle("TrainHatch");
    EXPECT_TRUE(IsEventSet(kTrainHatchOpen));
    EXPECT_EQ(App::nowScreenNo, 742);
}

// Once the marbles are flicked, the terrace's close-up with the mouse is still there to go back to.
TEST_F(HouseWithRooftop, TheTerraceStaysReachableOnceTheMarblesAreFlicked) {
    ContinueWith({Before(kRooftopBoxSolved)});
    Go(600);
    player->TapAndSettle("ScreenButton630");
    EXPECT_EQ(App::nowScreenNo, 630);
    EXPECT_TRUE(player->CanTap("ScreenButton532")) << "the board's pattern is a tap away";
}

// The hint does not send the player round the wind-up mouse once its clue's lock is open, and does not send them
// to the painter before the paint that she lacks is in hand.
TEST_F(HouseWithRooftop, TheHintSkipsSpentCluesAndFetchesThePaintBeforeThePainter) {
    std::vector<int> events = Before(kFigureCombined);
    events.push_back(kClockButtonsSolved);
    ContinueWith({events});
    EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM119), kBrushTaken);
    ContinueWith({Before(kTreasureBoxTaken)});
    EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM119), kTreasureBoxTaken);
}

// A bolt tapped without the spanner rattles with the refusal's sound and stays; with the spanner it comes off.
TEST_F(HouseWithRooftop, ABoltRattlesWithoutTheSpanner) {
    ContinueWith({Before(kBoltLRemoved), {kSpanner}});
    Ref<RefusalProbe> probe = FindTagged(tag::kAudioMixerController)->Add<RefusalProbe>();
    Go(620);
    const NodeRef bolt = Named(FindTagged(tag::kRoomController), "BoltL");
    const float swing = FarthestAfterTap("Bolt1", [&] { return glm::eulerAngles(bolt->Rotation()); });
    EXPECT_GT(swing, 0.01f);
    EXPECT_EQ(probe->refusals, 1);
    player->Settle();
    EXPECT_FALSE(IsEventSet(kBoltLRemoved));
    Select(kSpanner);
    player->TapAndSettle("Bolt1");
    EXPECT_TRUE(IsEventSet(kBoltLRemoved));
}

// The kitchen's two clue posters read from their walls' wide views, so a lock that waits for its clue takes the
// answer read there, with no closer look at the poster first.
TEST_F(HouseWithRooftop, TheKitchenPostersCountAsSeenFromTheirWalls) {
    ContinueWith({});
    EXPECT_FALSE(IsEventSet(kBookClueSeen));
    Go(100);
    EXPECT_TRUE(IsEventSet(kPuddingClueSeen));
    Go(200);
    EXPECT_TRUE(IsEventSet(kBookClueSeen));
}

// The loft's opening goes down the ladder that the rope let down, and lands by it on the window's wall.
TEST_F(HouseWithRooftop, TheLoftsOpeningLandsByTheLadder) {
    ContinueWith({Before(kSkylightOpen)});
    Go(500);
    player->TapAndSettle("SendMessageButton");
    EXPECT_EQ(App::nowScreenNo, kWindowScreen);
}

// The start screen is that of the last area reached.
TEST_F(HouseWithRooftop, TheGameResumesInTheLastAreaReached) {
    struct Start {
        std::vector<int> events;
        int screen;
    };
    for (const Start& start : {Start{{}, kStartScreen}, Start{{kClimbedUp}, kLoftScreen},
                               Start{{kClimbedUp, kClimbedDown}, kSecondRoomScreen}}) {
        ContinueWith({start.events});
        EXPECT_EQ(App::nowScreenNo, start.screen);
    }
}

}  // namespace
}  // namespace doors::r119
