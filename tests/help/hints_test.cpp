/*
 * Plays one room through button taps and checks that the hint and answer boards may pose it but
 * must hand it back. Many tests take a snapshot, open, turn and close boards, and expect a second
 * snapshot equal to the first. Options and saved events are set before the game begins or
 * continues, while the static App flags are read and changed as it runs. Other tests press buttons
 * at awkward moments or make a page fail.
 */
#include "core/settings.h"
#include "engine/canvas/canvas.h"
#include "engine/content/loader.h"
#include "help/ear.h"
#include "support/log_capture.h"
#include "support/road_test.h"
#include "ui/hints/hint_number.h"
#include "ui/hints/pages.h"

namespace doors {
namespace {

using namespace road;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class HintsTest : public RoadTest {
protected:
    static size_t BoardCount() { return InterfaceObject("PanelCanvas")->Children().size(); }
    static Vec3 CameraPosition() { return Camera::Main()->GetNode().Position(); }
    // With no board open there is no element 0, so at() throws instead of handing out pages that
    // are gone.
    static Ref<HelpPages> Pages() { return InterfaceObject("PanelCanvas")->GetAllBelow<HelpPages>().at(0); }

    // All that help must leave as it found it.
    Json Game() const {
        // The frame number moves on between two snapshots of an otherwise equal game, so it is
        // left out.
        Json game = player->State(), room = Json::object();
        game.erase("frame");
        // Rounding to thousandths lets a pose that was put back with a tiny float error compare
        // equal: 1.2344 and 1.23441 both become 1234.
        auto rounded = [](Vec3 v) {
            return Json{std::round(v.x * 1000), std::round(v.y * 1000), std::round(v.z * 1000)};
        };
        // Only nodes with a mesh are noted, keyed by path. Renaming a node between two snapshots
        // would therefore make them differ even if nothing had moved.
        for (const Ref<MeshRenderer>& mesh : FindTagged(tag::kRoomController)->GetAllBelow<MeshRenderer>()) {
            const Node& node = mesh->GetNode();
            room[node.Path()] = {rounded(node.Position()), rounded(node.Forward()), node.IsActive(), mesh->color.g};
        }
        const Camera& camera = *Camera::Main();
        game["camera"] = {rounded(CameraPosition()), rounded(camera.GetNode().Forward()), camera.fieldOfView};
        // The held content handles show a page that was closed but not released, and the board
        // count shows a board left on the canvas.
        return {game, room, Content().HeldHandles(), App::onPlayGame, App::onDispHint, App::onDispAnswer, BoardCount()};
    }

    // The names come in the fixed order Left, Right, Answer, which the ElementsAre checks rely on.
    std::vector<std::string> Controls() const {
        std::vector<std::string> shown;
        for (const char* name : {"Left", "Right", "Answer"})
            if (player->CanTap(fmt::format("Hint{}Button", name))) shown.push_back(name);
        return shown;
    }

    // Events that are not listed are saved as not done. The digits go into the options first,
    // because the continued game starts from them.
    void ContinueWith(std::initializer_list<int> events) {
        Flags flags{};
        for (int event : events) flags[event] = true;
        options.saved["EventInfoR122"] = ToDigits(flags);
        ContinueSaved();
    }
};

TEST_F(HintsTest, TheNumberIsTheFirstOpenStepUnlessTheScreenHasItsOwn) {
    // The same events can give different hints on different screens. With nothing done, screen 100
    // asks for kPictureSeen but 530 for kHoneyTaken; once the honey is taken, 530 falls back to
    // kPictureSeen. With all eight steps done the number is 0.
    const struct {
        std::vector<int> events;
        int screenNo, hintNo;
    } cases[] = {
        {{}, 100, kPictureSeen},
        {{kPictureSeen, kTinOpened}, 100, kTinTaken},
        {{}, 530, kHoneyTaken},
        {{kHoneyTaken}, 530, kPictureSeen},
        {{}, 540, kPictureSeen},
        {{kHoneyTaken, kBearFed}, 540, kBladeTaken},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 540, 0},
    };
    Begin();
    for (const auto& row : cases) {
        // The event flags are static and would carry over from the row before.
        App::eventInfo = {};
        for (int event : row.events) App::eventInfo[event] = true;
        App::nowScreenNo = row.screenNo;
        EXPECT_EQ(player->State()["hint"], row.hintNo) << Json(row.events) << " on " << row.screenNo;
    }
    LogCapture log;
    EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::TITLE), 0);
    EXPECT_THAT(log.lines, ElementsAre("*** UNREGISTERED STAGE ***"));
}

// Rooms register their screen rules as the program starts, so a second room with one number must stop it.
TEST(HintSelectors, TwoForOneStageAreRefused) {
    // The first registration is not undone here, so this number must belong to no room in the same
    // program; otherwise the first call would already throw, outside the try.
    constexpr int kNoRoomsStage = 700;
    RegisterHintSelector(kNoRoomsStage, {.priorities = {{100, {1}}}});
    try {
        RegisterHintSelector(kNoRoomsStage, {.priorities = {{200, {2}}}});
        ADD_FAILURE() << "the second selector was taken";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("stage 700"));
    }
}

TEST_F(HintsTest, PagesPoseTheRoomAndClosingGivesAllBack) {
    // The tin is opened but not yet taken in the save. Taking it by hand leaves the drawer
    // standing open, so the pages have a state to restore that differs from their first pose.
    ContinueWith({kPictureSeen, kTinOpened});
    TakeTin();
    Taps({"CloseButton"});
    const Json before = Game();
    const NodeRef drawer = RoomObject("Drawer"), door = RoomObject("CupboardDoor");
    const Vec3 open = drawer->Position();

    // The first pass closes from the last hint page, the second goes on to the answer and closes
    // from there. Both must end in the same snapshot.
    for (bool withAnswer : {false, true}) {
        Taps({"HintButton"});
        EXPECT_EQ(CameraPosition(), CameraRow(100).cameraPos);
        // The first page poses the drawer away from where play left it, and the second page shows
        // it at exactly that place again.
        EXPECT_NE(drawer->Position(), open);
        EXPECT_FALSE(App::onPlayGame || player->CanTap("ItemCell") || player->CanTap("MenuButton"));
        EXPECT_THAT(Controls(), ElementsAre("Right"));
        Taps({"HintRightButton"});
        EXPECT_EQ(drawer->Position(), open);
        EXPECT_THAT(Controls(), ElementsAre("Left", "Right"));
        Taps({"HintRightButton", "HintRightButton"});
        EXPECT_EQ(CameraPosition(), CameraRow(530).cameraPos);
        // On the last page the answer button takes the place of the right one.
        EXPECT_THAT(Controls(), ElementsAre("Left", "Answer"));
        if (withAnswer) {
            Taps({"HintAnswerButton"});
            EXPECT_TRUE(App::onDispAnswer && !App::onDispHint && Controls().empty());
        }
        // 255 and -105 degrees are the same turn, so the angle is compared in signed form. Both
        // passes reach this line, which checks the door on the last hint page and on the answer.
        EXPECT_NEAR(SignedAngle(door->Euler().y), -105, 0.01);
        Taps({"HintCloseButton"});
        EXPECT_EQ(Game(), before);
    }
    // One hundred digits with only index 4 set: opening the same hint twice marks one entry, and
    // the answer has a record of its own.
    for (const char* key : {"HintInfoR122", "AnswerInfoR122"})
        EXPECT_EQ(player->Get(key), "00001" + std::string(95, '0'));
}

TEST_F(HintsTest, AUsualHintShowsTheDrawerAsItsScreenDoes) {
    ContinueWith({kPictureSeen});
    const Json before = Game();
    const Vec3 shut = RoomObject("Drawer")->Position();
    Taps({"HintButton", "HintRightButton"});
    // A copy, kept past the page turns and the closing, to compare with the place the drawer takes
    // in real play.
    const Vec3 posed = RoomObject("Drawer")->Position();
    Taps({"HintLeftButton"});
    EXPECT_EQ(RoomObject("Drawer")->Position(), shut);
    Taps({"HintRightButton", "HintCloseButton"});
    EXPECT_EQ(Game(), before);
    // This moves the real game on, so it has to follow the snapshot comparison.
    Taps({"ScreenButton520", "ScreenButton521"});
    EXPECT_LT(glm::distance(RoomObject("Drawer")->Position(), posed), 1e-4);
}

TEST_F(HintsTest, WhatARoomsClassBorrowsIsPutBack) {
    ContinueWith({kPictureSeen, kTinTaken, kTinOpened, kHoneyTaken});
    const Json before = Game();
    // Turning right and then left leaves the answer on its first page again, so the checks below
    // see a pose that was left and entered once more.
    Taps({"HintButton", "HintRightButton", "HintAnswerButton", "HintRightButton", "HintLeftButton"});
    EXPECT_NEAR(RoomObject("Bear")->Euler().y, 270, 0.01);
    EXPECT_NE(RoomObject("Bear")->Get<Tinted>()->color, kWhite);
    Taps({"HintCloseButton"});
    EXPECT_EQ(Game(), before);
}

// A page class that cannot find what it poses is a content fault: it is reported once, and the pages still turn and
// close without touching the room, rather than posing with what was never found.
TEST_F(HintsTest, PagesWhoseRoomCannotBePosedStillTurnAndGiveAllBack) {
    ContinueWith({kPictureSeen, kTinTaken, kTinOpened, kHoneyTaken});
    // The new name has to be in place before the snapshot, since the snapshot holds node paths.
    RoomObject("Bear")->SetName("Elsewhere");
    const Json before = Game();
    Taps({"HintButton", "HintRightButton", "HintAnswerButton", "HintRightButton", "HintLeftButton"});
    // Exactly two faults in this order, although the pages are turned twice after the answer
    // opens: the failed start is not reported again at each turn.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("no \"Bear\""), HasSubstr("start step of RoadAnswer5")));
    EXPECT_TRUE(player->CanTap("HintRightButton"));
    Taps({"HintCloseButton"});
    EXPECT_EQ(Game(), before);
}

TEST_F(HintsTest, AHintRestoresDoorsBeforeItsEndMessagesAndAnAnswerAfterThem) {
    ContinueWith({kPictureSeen, kTinTaken, kTinOpened, kHoneyTaken, kBearFed});
    // The capture lives for one press, so each result holds only the messages of that press.
    // Cutting five characters drops "heard" and keeps the space: "heard Begun, shut" becomes "
    // Begun, shut;".
    auto heardAt = [this](const char* button) {
        LogCapture log;
        Taps({button});
        std::string heard;
        for (const std::string& line : log.lines)
            if (line.starts_with("heard")) heard += line.substr(5) + ";";
        return heard;
    };
    const std::string opening = " Begun, shut; BegunByPath, shut; Paged, shut; PagedByPath, shut;";
    EXPECT_EQ(heardAt("HintButton"), opening);
    // "Ended, shut" means the hint had already put the door back when its end messages went out.
    // The answer below still hears it open, so it restores afterwards.
    EXPECT_EQ(heardAt("HintAnswerButton"), " Ended, shut; EndedByPath, shut;" + opening);
    EXPECT_EQ(heardAt("HintCloseButton"), " Ended, open; EndedByPath, open;");
}

TEST_F(HintsTest, APageCanRecordAnEvent) {
    ContinueWith({1, 2, 3, 4, 5, 6, 7, 8});
    Taps({"HintButton"});
    // Checked before the page turn, to tie the event to the second page and not to the opening of
    // the board.
    EXPECT_FALSE(IsEventSet(kWayOutSeen));
    Taps({"HintRightButton"});
    Resume();
    EXPECT_TRUE(IsEventSet(kWayOutSeen));
}

TEST_F(HintsTest, TheControlsStandClearOfTheMoveButtonsAndJapanesePartsFollowTheLanguage) {
    // The squares that two buttons of the interface take overlap.
    auto overlap = [](const Node& a, const Node& b) {
        Ref<Canvas> canvas = FindTagged(tag::kCanvasUI)->Get<Canvas>();
        Vec2 apart = glm::abs(canvas->ToPixels(Vec2(a.WorldPosition())) - canvas->ToPixels(Vec2(b.WorldPosition())));
        // Two boxes overlap when their centres are closer than half the sum of their sizes on both
        // axes. Widths of 100 and 60 pixels need centres less than 80 apart; boxes that merely
        // touch do not count.
        Vec2 reach = (a.size + b.size) * canvas->PixelsPerUnit() / 2.f;
        return apart.x < reach.x && apart.y < reach.y;
    };
    // A player who has just closed the board taps where a control was.
    auto clearOfTheMoveButtons = [&](std::string_view control) {
        NodeRef moves = InterfaceObject("GameUIObj/GameUIMoveButtonCanvas/MoveButtonObj");
        // Places are compared without asking whether a button is shown at the moment.
        for (NodeRef button : moves->Children())
            EXPECT_FALSE(overlap(*Pages()->Find(control), *button)) << control << " and " << button->Name();
    };
    const struct {
        glm::ivec2 size;
        const char* language;
    } cases[] = {{{600, 800}, "ja"}, {{540, 1170}, "ar"}, {{540, 960}, "en"}};
    for (const auto& row : cases) {
        options.size = row.size;
        options.language = row.language;
        Begin();
        Taps({"HintButton", "HintRightButton"});
        for (const char* control : {"HintLeftButton", "HintRightButton", "HintAnswerButton"})
            clearOfTheMoveButtons(control);
        // Opens the answer and turns to its third page, which has the item background; the fourth
        // has none.
        Taps({"HintAnswerButton", "HintRightButton", "HintRightButton"});
        for (const char* control : {"HintLeftButton", "HintRightButton"}) clearOfTheMoveButtons(control);
        EXPECT_TRUE(Pages()->Find("HintItemBG")->IsActive());
        Taps({"HintRightButton"});
        EXPECT_FALSE(Pages()->Find("HintItemBG")->IsActive());
        EXPECT_EQ(Pages()->Find("Page4/Japanese")->IsActive(), IsJapanese());
    }
}

TEST_F(HintsTest, PagesThatCannotBeLoadedCloseTheirBoard) {
    Begin();
    const Json before = Game();
    for (const char* button : {"HintButton", "HintAnswerButton"}) {
        LogCapture log;
        const bool isAnswer = button != std::string("HintButton");
        // The hint must be open before the suffix changes, so that only the answer fails to load.
        if (isAnswer) Taps({"HintButton", "HintRightButton"});
        // A reference into the settings of the running game. The usual suffix is put back right
        // after the tap, or the next round could not open its hint.
        std::string& suffix = player->GetWorld().FindSystem<SettingsSystem>()->settings.content.templateSuffix;
        const std::string usual = std::exchange(suffix, ".gone");
        Taps({button});
        suffix = usual;
        EXPECT_THAT(log.lines, Contains(HasSubstr(isAnswer ? "Answer1.gone could not" : "Hint1.gone could not")));
        // For the answer this also shows that the hint it was opened from is gone.
        EXPECT_EQ(Game(), before);
    }
}

TEST_F(HintsTest, ABoardClosesOrHandsOverOnce) {
    // The accepted count is the number of presses that make a sound. A page turn does not block a
    // close, so that pair counts 2, while a close blocks whatever follows it. A close pressed
    // after the answer button sounds too, yet the answer still opens.
    const struct {
        const char *first, *second;
        size_t accepted;
        bool showsAnswer;
    } races[] = {{"HintCloseButton", "HintCloseButton", 1, false},
                 {"HintCloseButton", "HintAnswerButton", 1, false},
                 {"HintLeftButton", "HintCloseButton", 2, false},
                 {"HintAnswerButton", "HintAnswerButton", 1, true},
                 {"HintAnswerButton", "HintCloseButton", 2, true}};
    auto ear = Listen(options);
    Begin();
    const Json before = Game();
    for (const auto& race : races) {
        SCOPED_TRACE(fmt::format("{}, {}", race.first, race.second));
        Taps({"HintButton", "HintRightButton"});
        // Both within one frame, so that both punches end in one frame too.
        ear->volumes.clear();
        // The messages go straight to the buttons, as "OnHintCloseButton" for example, with no
        // frame played in between.
        for (const char* button : {race.first, race.second}) Pages()->Find(button)->Send(fmt::format("On{}", button));
        // Counted before settling, so that only the two presses are heard.
        EXPECT_EQ(ear->volumes.size(), race.accepted);
        player->Settle();
        ASSERT_EQ(App::onDispAnswer, race.showsAnswer);
        if (race.showsAnswer) {
            EXPECT_FALSE(App::onPlayGame || player->CanTap("MenuButton"));
            // The answer gets two close presses in a row, the first not settled; the snapshot
            // below must still match.
            player->Tap("HintCloseButton");
            Taps({"HintCloseButton"});
        }
        EXPECT_EQ(Game(), before);
    }
}

// The move begins at every moment of the hint button's punch, so that the screen is loading or gliding when it ends.
TEST_F(HintsTest, NoHintOpensInTheMiddleOfAMove) {
    Begin();
    int moves = 0;
    // Each round waits one frame longer before the move. The loop ends once the board is already
    // up by then, when no move can come first.
    for (int frames = 0;; ++frames) {
        player->Tap("HintButton");
        player->Frames(frames);
        if (BoardCount() > 0) break;
        player->Tap("ScreenButton520");
        player->Settle();
        ASSERT_EQ(App::nowScreenNo, 520);
        ASSERT_FALSE(App::onDispHint || App::onMoveLock) << frames;
        Taps({"BackButton"});
        ++moves;
    }
    // Without this, a hint that opened at once would end the loop with hardly a moment tried.
    EXPECT_GE(moves, 10);
}

TEST_F(HintsTest, TheConfirmationBoardsPausePlayAndLeadToTheHintAndTheAnswer) {
    Begin();
    const Json before = Game();
    for (const char* button : {"CloseButton", "CheckButton"}) {
        SendToUI("DispWatchAdsBoard");
        EXPECT_FALSE(App::onPlayGame);
        Taps({button});
        EXPECT_EQ(App::onDispHint, button == std::string("CheckButton"));
        // Either play goes on or the hint is up, never both or neither.
        EXPECT_NE(App::onPlayGame, App::onDispHint);
    }
    // The hint from the last round is still open here, so its flag must clear when the answer
    // takes over.
    SendToUI("DispWatchAdsAnswerBoard");
    Taps({"CheckButton"});
    EXPECT_TRUE(App::onDispAnswer && !App::onDispHint);
    Taps({"HintCloseButton"});
    EXPECT_EQ(Game(), before);
}

}  // namespace
}  // namespace doors
