#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "core/state/tags.h"
#include "engine/draw/camera.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/world_test.h"
#include "rooms/r109/controller.h"
#include "rooms/r109/dowsing.h"
#include "rooms/r109/figures.h"
#include "rooms/r109/frame.h"
#include "rooms/r109/maze_grid.h"
#include "rooms/r109/names.h"
#include "support/room_test.h"
#include "ui/hints/hint_number.h"

namespace doors::r109 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsNearRotation, expected, "") { return std::abs(glm::dot(arg, expected)) > 1 - 1e-5f; }

std::optional<MazeCell> Walk(MazeCell from, std::string_view moves) {
    for (char move : moves) {
        MazeWay way = move == 'U'   ? MazeWay::Up
                      : move == 'D' ? MazeWay::Down
                      : move == 'R' ? MazeWay::Right
                                    : MazeWay::Left;
        std::optional<MazeCell> to = MazeGrid::Step(from, way);
        if (!to) return std::nullopt;
        from = *to;
    }
    return from;
}

// The way through the board, as the walkthrough takes it: no step of it meets a wall, and only its last reaches the
// goal row.
TEST(DeskMaze, TheWayThroughReachesTheGoalOnlyAtItsLastStep) {
    constexpr std::string_view kWay = "DDRDLDRRUUURRRRDDDDLLLDDRURRDDLLLLUULULDLLLDDRURDRRD";
    ASSERT_EQ(kWay.size(), 52u);
    for (size_t n = 1; n < kWay.size(); ++n) {
        std::optional<MazeCell> at = Walk(MazeGrid::kStart, kWay.substr(0, n));
        ASSERT_TRUE(at) << "blocked at step " << n;
        EXPECT_NE(MazeGrid::Code(*at), MazeGrid::kGoal) << "step " << n;
    }
    EXPECT_EQ(Walk(MazeGrid::kStart, kWay), (MazeCell{6, 9}));
}

TEST(DeskMaze, WallsAreReadFromTheCellBeingLeft) {
    struct Row {
        MazeCell from;
        MazeWay way;
        std::optional<MazeCell> to;
    };
    const std::vector<Row> rows{
        {MazeGrid::kStart, MazeWay::Up, std::nullopt},
        {MazeGrid::kStart, MazeWay::Right, std::nullopt},
        {MazeGrid::kStart, MazeWay::Left, std::nullopt},
        {MazeGrid::kStart, MazeWay::Down, MazeCell{5, 1}},
        // Every cell of row 1 is walled above, so the entry row is never reached again.
        {{5, 1}, MazeWay::Up, std::nullopt},
        // Code 0 leaves every way open.
        {{7, 4}, MazeWay::Left, MazeCell{6, 4}},
        // The only way into the goal row.
        {{6, 8}, MazeWay::Down, MazeCell{6, 9}},
        {{5, 8}, MazeWay::Down, std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(MazeGrid::Step(row.from, row.way), row.to) << row.from.x << "," << row.from.y;
}

// The goal row has no walls of its own: the edge of the board holds the piece when the screen is played again.
TEST(DeskMaze, TheGoalRowKeepsThePieceOnTheBoard) {
    EXPECT_FALSE(MazeGrid::Step({6, 9}, MazeWay::Down));
    EXPECT_FALSE(MazeGrid::Step({0, 9}, MazeWay::Left));
    EXPECT_FALSE(MazeGrid::Step({11, 9}, MazeWay::Right));
    EXPECT_EQ(MazeGrid::Step({6, 9}, MazeWay::Right), (MazeCell{7, 9}));
    EXPECT_EQ(MazeGrid::Step({6, 9}, MazeWay::Up), (MazeCell{6, 8}));
}

// Inside the board the walls agree between neighbours, and every cell can be reached.
TEST(DeskMaze, EveryCellIsReachedAndEveryWallIsSeenFromBothSides) {
    std::set<std::pair<int, int>> seen{{MazeGrid::kStart.x, MazeGrid::kStart.y}};
    std::vector<MazeCell> open{MazeGrid::kStart};
    const std::array<std::pair<MazeWay, MazeWay>, 4> kOpposite{{{MazeWay::Up, MazeWay::Down},
                                                                {MazeWay::Down, MazeWay::Up},
                                                                {MazeWay::Right, MazeWay::Left},
                                                                {MazeWay::Left, MazeWay::Right}}};
    while (!open.empty()) {
        MazeCell at = open.back();
        open.pop_back();
        for (auto [way, back] : kOpposite) {
            std::optional<MazeCell> to = MazeGrid::Step(at, way);
            if (!to) continue;
            if (at.y >= 1 && at.y <= 8 && to->y >= 1 && to->y <= 8) {
                EXPECT_EQ(MazeGrid::Step(*to, back), at) << at.x << "," << at.y;
            }
            if (seen.insert({to->x, to->y}).second) open.push_back(*to);
        }
    }
    for (int y = 1; y <= 8; ++y)
        for (int x = 0; x < MazeGrid::kColumns; ++x) EXPECT_TRUE(seen.contains({x, y})) << x << "," << y;
}

// The pendulum and its five letters, on their own.
class Pendulum : public WorldTest {
protected:
    Pendulum() {
        dowsing->m_DowsingObj = Node::Make("Pendulum", root);
        for (int k = 0; k < R109ShikakeDowsing::kLetters; ++k) {
            dowsing->m_MojiObj[k] = Node::Make(fmt::format("Letter{}", k + 1), root);
            dowsing->m_MojiObj[k]->Add<MeshRenderer>();
        }
        RunFrames(1);
    }

    NodeRef root = Node::Make("Dowsing");
    Ref<R109ShikakeDowsing> dowsing = root->Add<R109ShikakeDowsing>();
};

// A swing stopped midway leaves the pendulum at rest, and the next start swings it again from the top.
TEST_F(Pendulum, StoppedMidSwingItSwingsAgain) {
    dowsing->PlayAnimeDowsing();
    RunFor(2);
    ASSERT_TRUE(dowsing->IsSwinging());
    dowsing->StopAnimeDowsing();
    EXPECT_FALSE(dowsing->IsSwinging());
    EXPECT_THAT(dowsing->m_DowsingObj->Euler(), IsNear(Vec3(0)));
    RunFor(1);
    EXPECT_THAT(dowsing->m_DowsingObj->Euler(), IsNear(Vec3(0))) << "the stopped swing runs on";

    dowsing->PlayAnimeDowsing();
    RunFor(0.5f);
    EXPECT_TRUE(dowsing->IsSwinging());
    EXPECT_GT(glm::length(dowsing->m_DowsingObj->Euler()), 1) << "the second start does not swing";
    RunFor(8);
    EXPECT_FALSE(dowsing->IsSwinging());
}

// Six cats with their eyes, tongue and game piece, on their own.
class Cats : public WorldTest {
protected:
    Cats() {
        App::eventInfo = {};
        for (NodeRef& cat : neko->m_NekoObj) cat = Node::Make("Cat", root);
        for (NodeRef* part :
             {&neko->m_NekoEye1Obj, &neko->m_NekoEye2Obj, &neko->m_NekoEye3Obj, &neko->m_NekoEye4Obj,
              &neko->m_NekoEye5Obj, &neko->m_NekoEye6Obj, &neko->m_NekoBeroObj, &neko->m_GetItemNezumiKomaObj})
            *part = Node::Make("Part", root);
    }

    NodeRef root = Node::Make("Neko");
    Ref<R109ShikakeNeko> neko = root->Add<R109ShikakeNeko>();
};

// The last eye's message cut off by a quit: the next visit frees the lamp, and the cats stand turned.
TEST_F(Cats, AllSixEyesSetFreeTheLampOnTheNextVisit) {
    for (int eventNo : {kEye1Set, kEye2Set, kEye3Set, kEye4Set, kEye5Set, kEye6Set}) App::eventInfo[eventNo] = true;
    RunFrames(1);
    EXPECT_TRUE(Once(kAllEyesSet));
    EXPECT_THAT(neko->m_NekoObj[0]->Euler(), IsNear(Vec3(0, 240, 0)));
}

TEST_F(Cats, FiveEyesLeaveTheLampLocked) {
    for (int eventNo : {kEye1Set, kEye2Set, kEye3Set, kEye4Set, kEye5Set}) App::eventInfo[eventNo] = true;
    RunFrames(1);
    EXPECT_FALSE(Once(kAllEyesSet));
    EXPECT_THAT(neko->m_NekoObj[0]->Euler(), IsNear(Vec3(0, 60, 0)));
}

// Takes the birds' turning sound.
struct Mixer : Component {
    void PlaySetItemSound() {}
};
DOORS_COMPONENT(Mixer, OPERATIONS(PlaySetItemSound));

// The birds on their own, with a screen that hands them its callbacks.
class Birds : public WorldTest {
protected:
    Birds() {
        App::eventInfo = {};
        mixer->SetTag(std::string(tag::kAudioMixerController));
        mixer->Add<Mixer>();
        for (NodeRef& bird : tori->m_ToriObj) bird = Node::Make("Bird", root);
        RunFrames(1);
    }

    NodeRef mixer = Node::Make("Mixer");
    NodeRef root = Node::Make("Tori");
    Ref<R109ShikakeTori> tori = root->Add<R109ShikakeTori>();
};

// A screen left while a bird turns takes its callback with it; the bird still ends its turn.
TEST_F(Birds, ACallbackGoesWithTheScreenThatGaveIt) {
    NodeRef screen = Node::Make("Screen");
    int calls = 0;
    tori->TurnTori(1, {screen, [&calls] { ++calls; }});
    screen->Destroy();
    RunFor(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(tori->m_ToriObj[1]->Euler(), IsNear(Vec3(0, 180, 0)));

    NodeRef next = Node::Make("NextScreen");
    tori->TurnTori(1, {next, [&calls] { ++calls; }});
    RunFor(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(tori->Facings(), ElementsAre(0, 0, 0, 0, 0, 0));
}

// Stands in for the sound mixer and the inventory, and notes the items given.
struct FrameListener : Component {
    void PlayOpenBoxSound() {}
    void GetItem(int itemNo) { seen.push_back(fmt::format("item {}", itemNo)); }
};
DOORS_COMPONENT(FrameListener, OPERATIONS(PlayOpenBoxSound, GetItem));

class PhotoFrame : public WorldTest {
protected:
    PhotoFrame() {
        App::eventInfo = {};
        for (std::string_view tag : {tag::kAudioMixerController, tag::kItemController}) {
            NodeRef host = Node::Make(std::string(tag));
            host->SetTag(std::string(tag));
            host->Add<FrameListener>();
        }
        frame->m_PhotoFrameObj = Node::Make("Frame", root);
        frame->m_PhotoFrameFutaObj = Node::Make("Lid", frame->m_PhotoFrameObj);
        for (NodeRef& screw : frame->m_NejiObj) screw = Node::Make("Screw", frame->m_PhotoFrameObj);
        RunFrames(1);
    }
    // One tap on the frame, and the status that its callback reports.
    int Step() {
        int reached = -1;
        frame->PhotoFrameProc([&reached](int status) { reached = status; }, screen);
        RunFor(1);
        return reached;
    }

    NodeRef root = Node::Make("Room");
    NodeRef screen = Node::Make("Screen");
    Ref<R109ShikakePhotoFrame> frame = root->Add<R109ShikakePhotoFrame>();
};

// Held up, turned over, slid open, and then the memo: each tap reports where the frame stands, the last one too.
TEST_F(PhotoFrame, EachTapReportsItsStatusAndTheLastGivesTheMemoOnce) {
    EXPECT_EQ(Step(), CONST_TAKE);
    EXPECT_EQ(Step(), CONST_TURN);
    EXPECT_EQ(Step(), CONST_MOVE_FUTA);
    EXPECT_FALSE(App::onMoveLock);
    EXPECT_EQ(Step(), CONST_MOVE_FUTA);
    EXPECT_TRUE(Once(kMemo2Taken));
    EXPECT_EQ(Step(), CONST_MOVE_FUTA);
    EXPECT_THAT(TakeSeen(), ElementsAre("item 11"));
}

// Stands in for the sound mixer, the navigation host and the interface, and notes what the exit asks of them.
struct ExitListener : Component {
    void PlayOpenDoorSound() { seen.push_back("door sound"); }
    void OnScreenButton(int screenNo) { seen.push_back(fmt::format("screen {}", screenNo)); }
    void DispGameClear() { seen.push_back("clear"); }
};
DOORS_COMPONENT(ExitListener, OPERATIONS(PlayOpenDoorSound, OnScreenButton, DispGameClear));

class Exit : public WorldTest {
protected:
    Exit() {
        App::eventInfo = {};
        for (std::string_view tag : {tag::kAudioMixerController, tag::kPanelWall, tag::kUIController}) {
            NodeRef host = Node::Make(std::string(tag));
            host->SetTag(std::string(tag));
            host->Add<ExitListener>();
        }
        root->SetTag(std::string(tag::kRoomController));
        controller->m_TokeiBookObj = Node::Make("Book", root);
        controller->m_FlashRoomObj = Node::Make("Flash", root);
        controller->m_DoorObj = Node::Make("Door", root);
    }
    // The room starts as the core starts it.
    void Enter() {
        RunFrames(1);
        controller->InitRoom();
    }

    NodeRef root = Node::Make("Room");
    Ref<Room109Controller> controller = root->Add<Room109Controller>();
};

// The door swings once; a tap during the swing is dropped, and one after it plays the ending again.
TEST_F(Exit, TheDoorSwingsOnceAndTheEndingPlaysAgain) {
    Enter();
    EXPECT_FALSE(controller->m_FlashRoomObj->IsActiveSelf());
    controller->OpenDoor();
    RunFor(0.5f);
    controller->OpenDoor();
    RunFor(2);
    EXPECT_THAT(TakeSeen(), ElementsAre("door sound", "screen 113", "clear"));
    App::eventInfo[kDoorOpen] = true;

    controller->OpenDoor();
    RunFor(2);
    EXPECT_THAT(TakeSeen(), ElementsAre("screen 113", "clear"));
    EXPECT_THAT(controller->m_DoorObj->WorldRotation(), IsNearRotation(FromEuler({0, 110, 0})));
}

// The key is used up before the swing: a room entered after it stands open and lit, and its exit still leads to the
// ending.
TEST_F(Exit, ARoomLeftDuringTheSwingCanStillBeCleared) {
    App::eventInfo[kDoorOpen] = true;
    Enter();
    EXPECT_TRUE(controller->m_FlashRoomObj->IsActiveSelf());
    EXPECT_THAT(controller->m_DoorObj->WorldRotation(), IsNearRotation(FromEuler({0, 110, 0})));
    controller->OpenDoor();
    RunFor(2);
    EXPECT_THAT(TakeSeen(), ElementsAre("screen 113", "clear"));
}

// Each lock and the clues that it is read from; a player may read a clue where nothing records it, or know it
// already, as from the fanlight in the room's first view or the clock book where it lies.
const std::multimap<int, int> kClueOf{{kMouseBoxOpen, kDoorLightSeen},
                                      {kDiceSolved, kDiceTurned},
                                      {kDowsingSolved, kDowsingSwung},
                                      {kClockSolved, kClockSeen},
                                      {kClockSolved, kBookTaken}};

class House : public RoomTest {
protected:
    House() : RoomTest(109) {}

    // Plays the room by taps without ever stopping at a clue, and checks each lock and the hint after it.
    void PlayPastTheClues() {
        Walkthrough walkthrough(*player);
        for (int event : walkthrough.StepEvents()) {
            bool isClue = std::ranges::any_of(kClueOf, [event](const auto& pair) { return pair.second == event; });
            if (isClue || (event != 0 && IsEventSet(event))) continue;
            SCOPED_TRACE(event);
            ASSERT_NO_THROW(walkthrough.Play(event));
            if (event == 0) continue;
            if (kClueOf.contains(event)) {
                EXPECT_TRUE(IsEventSet(event)) << "the right answer was refused";
            }
            int hint = GetHintNo::SetHintNo(App::gameStage);
            for (auto [lock, clue] : kClueOf) {
                EXPECT_FALSE(hint == clue && IsEventSet(lock)) << "hint " << hint << " explains an open lock's clue";
            }
        }
        EXPECT_TRUE(walkthrough.IsCleared());
    }
};

TEST_F(House, EveryLockTakesItsRightAnswerWhereverItsClueWasRead) {
    Begin();
    PlayPastTheClues();
}

NodeRef Named(NodeRef node, std::string_view name) {
    if (node->Name() == name) return node;
    for (NodeRef child : node->Children())
        if (NodeRef found = Named(child, name)) return found;
    return {};
}

// The table key opens the roll-top wherever the player taps the lid with it, in the desk's view and the board's.
TEST_F(House, TheTableKeyOpensTheLidFromEitherDeskView) {
    struct Tap {
        int screen;
        std::string_view on;
    };
    for (Tap tap : {Tap{kDeskScreen, "RollTopLock"}, Tap{kDeskScreen, "Slats"}, Tap{kBoardScreen, "Slats"}}) {
        SCOPED_TRACE(fmt::format("{} on screen {}", tap.on, tap.screen));
        ContinueWith({.events = {kDoorLightSeen, kMouseBoxOpen, kEye1Taken, kEye1Set, kKomaTaken, kCakeSeen,
                                 kCakeSolved, kTableKeyTaken},
                      .bar = {kKoma, kTableKey}});
        Go(tap.screen);
        Select(kTableKey);
        NodeRef room = FindTagged(tag::kRoomController);
        NodeRef lock = Named(room, "RollTopLock"), lid = Named(room, "HirakiTop");
        ASSERT_TRUE(lock && lid);
        // The middle of the slats lies halfway between the lid's far edge and its lock at the near one.
        Vec3 at =
            tap.on == "RollTopLock" ? lock->WorldPosition() : (lock->WorldPosition() + lid->WorldPosition()) / 2.0f;
        Vec3 pixel = Camera::Main()->ToScreen(at);
        player->Tap(Vec2(pixel));
        player->Settle();
        EXPECT_TRUE(IsEventSet(kMazeLidOpen)) << "the key was refused at " << pixel.x << ", " << pixel.y;
    }
}

// The key plate takes the locked box from across the room as from its close view.
TEST_F(House, TheKeyPlateTakesTheLockedBoxFromEveryViewOfIt) {
    for (int screen : {150, 390}) {
        SCOPED_TRACE(screen);
        ContinueWith({.events = {kDoorLightSeen, kMouseBoxOpen, kEye1Taken, kEye1Set, kKomaTaken, kCakeSeen,
                                 kCakeSolved, kTableKeyTaken, kMazeLidOpen, kKomaSet, kMazeGoal, kLockBoxTaken},
                      .bar = {kLockBox}});
        Go(screen);
        Select(kLockBox);
        ASSERT_TRUE(player->CanTap("OnKeyButton")) << "the plate takes no tap here";
        player->Tap("OnKeyButton");
        player->RunUntil([] { return App::nowScreenNo == kOpenBoxScreen; }, "the opened box");
        EXPECT_TRUE(IsEventSet(kLockBoxOpen));
        EXPECT_THAT(Bar(), ElementsAre(kOpenBox));
    }
}

// A room continued shows what was opened, pressed and stamped as the player left it.
TEST_F(House, AReloadShowsTheOpenedDrawerThePressedCupsAndTheMemosOwnCrosses) {
    ContinueWith({.events = {kMazeGoal, kCupsSolved, kMemo1Laid}});
    NodeRef room = FindTagged(tag::kRoomController);
    ASSERT_TRUE(room);

    EXPECT_GT(Named(room, "DeskGameHikidashi")->Position().z, 0.1f) << "the maze's drawer stands shut";

    NodeRef plain = Named(room, "CupButtonGrp");
    ASSERT_TRUE(plain && plain->IsActive());
    for (int k = 1; k <= 10; ++k) {
        bool blue = k == 2 || k == 4 || k == 6 || k == 9;
        EXPECT_EQ(Named(plain, fmt::format("r109_cup{}", k))->Get<MeshRenderer>()->color == kWhite, !blue) << k;
    }

    // Memo 1 lies in the machine: its crosses show, and not memo 2's.
    NodeRef crosses = Named(room, "HintBatsu");
    ASSERT_TRUE(crosses);
    EXPECT_TRUE(crosses->IsActive());
    EXPECT_TRUE(Named(crosses, "Batsu1")->IsActive());
    EXPECT_FALSE(Named(crosses, "Batsu2")->IsActive());
}

}  // namespace
}  // namespace doors::r109
