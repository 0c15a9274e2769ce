#include "tools/playtest/walkthrough/help_reader.h"
#include "tools/playtest/walkthrough/walkthrough.h"
#include "ui/hints/hint_number.h"
#include "units/lock_test.h"

namespace doors {
namespace {

// What outlasts an input: nothing, a refused OK, or that and leaving the screen.
enum class Lasts { Nothing, Refusal, Leaving };
using enum Lasts;

struct Row {
    std::vector<std::string> kinds;
    // The presses of the answer, in two halves.
    std::string first, rest;
    Lasts lasts;
};

// The answers are those of tests/fixtures/locks/kinds.lua.
const Row kRows[] = {
    {{"ButtonOshi2UI"}, "2", "1 1", Nothing},
    {{"ButtonOshi3", "ButtonOshi3Scale"}, "3", "1 2", Nothing},
    {{"ButtonOshi4"}, "1 2 3", "4", Nothing},
    {{"ButtonOshi4Scale"}, "4", "1 2", Nothing},
    {{"ButtonOshi5", "ButtonOshi5Scale", "JunbanOshi5"}, "5", "1 2", Nothing},
    {{"ButtonOshi6"}, "6 6 1 2 3 4 5", "6", Nothing},
    {{"ButtonOshi9"}, "8", "0 4", Nothing},
    {{"ButtonOshiLR"}, "Right Left Left", "Right Left Right Right", Nothing},
    {{"ButtonOshiLRScale", "CrankHandle"}, "Right", "Left Left", Nothing},
    {{"ButtonOshiLRUD"}, "Down Up", "Left Right", Nothing},

    {{"ButtonColor8"}, "1 2", "2 8", Nothing},
    {{"ButtonOshiColor9"}, "1", "9", Nothing},
    {{"ButtonOshiColor10"}, "1", "10", Nothing},
    {{"ButtonOshiColor12", "PanelButtonOshiColor12"}, "1", "12", Nothing},
    {{"SwitchOshi15"}, "1 2", "2 15", Nothing},
    {{"SwitchOshi18"}, "1", "18", Nothing},
    {{"JunbanOshi6"}, "6 1 1 6", "2 3 4 5", Nothing},
    {{"JunbanOshi8"}, "8", "1 2 5", Nothing},
    {{"JunbanOshi9"}, "9 1 2 3", "4 5 6 7 8", Nothing},
    {{"JunbanOshi10"}, "10", "1 2", Nothing},

    {{"Dial3", "Suji3"}, "1 1", "3", Leaving},
    {{"Dial4", "Suji4", "Zukei2x2", "Zukei4", "ChangeColor4", "Takasa4", "Takasa4Simple"}, "1 1", "4", Leaving},
    {{"Dial5", "Suji5", "Zukei5", "PanelZukei5", "Takasa5UI", "TakasaObj5"}, "1 1", "5", Leaving},
    {{"Dial6", "Suji6", "Zukei6"}, "1 1", "6", Leaving},
    {{"Zukei8", "ChangeColor8"}, "1 1", "8", Leaving},
    {{"Zukei8Obj"}, "1 1", "2 3 4 5 6 7 8", Leaving},
    {{"Zukei1"}, "1 1", "1", Leaving},
    {{"ZukeiSaishoSuji4"}, "1*4", "4*6", Leaving},
    {{"Tokei2"}, "1*10", "2*14", Leaving},
    {{"RomanSuji4"}, "1*11", "4*7", Leaving},
    {{"Switch5"}, "1*3 2*2", "2*3 3 4 5", Leaving},
    {{"Moji3"}, "Up1", "Down3", Leaving},
    {{"Moji4"}, "Up1", "Down4 Up2 Down2", Leaving},
    {{"Moji5"}, "Up1", "Down5", Leaving},
    {{"Moji6"}, "Up1", "Down6", Leaving},
    {{"Narabikae5"}, "1 5", "1 2", Leaving},
    {{"Narabikae6"}, "1 6", "1 2", Leaving},
    {{"Narabikae7"}, "1 7", "3 3 2 1", Leaving},

    {{"Zukei3", "IroAwase3", "Soroban5x3"}, "1 1", "3", Refusal},
    {{"ZukeiKaiten4", "ZukeiSuji2x2", "IroAwase4", "TakasaObj4"}, "1 1", "4", Refusal},
    {{"Takasa5"}, "1 1", "5*7", Refusal},
    {{"IroAwase6"}, "1 1", "6", Refusal},
    {{"IroAwase8"}, "1 1", "8", Refusal},
    {{"IroAwase10"}, "1 1", "10", Refusal},
    {{"Switch6"}, "1*3", "2 3 4 5 6", Refusal},
    {{"Toggle5"}, "1*3", "2 3 4 5", Refusal},
    {{"Narabikae4"}, "1 4", "1 2", Refusal},

    // A refusal leaves the dial where it is, so the first half ends on the first mark.
    {{"KinkoDial"}, "Right*2 Left*2", "Left*3 Right*4", Nothing},
};

class Kinds : public LockTest {
protected:
    // Its only need is the sight of the clue (tests/fixtures/locks/kinds.lua); the others wait for the coin.
    static constexpr const char* kSightOnly = "ButtonOshi2UI";

    // The farthest that the OK button strays from `rest` within so many frames.
    float Shaking(NodeRef ok, Vec3 rest, int frames) {
        float farthest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            player->Frames(1);
            farthest = std::max(farthest, glm::distance(ok->Position(), rest));
        }
        return farthest;
    }

    // A refused OK is seen, not only heard: the button shakes, and comes to rest where it was.
    void ExpectARefusalThatShows() {
        NodeRef ok = Unit()->Find("GrpButtonObj/OKButton");
        Vec3 rest = ok->Position();
        Tap("OK");
        EXPECT_GT(Shaking(ok, rest, 40), 10) << "the refusal does not show";
        EXPECT_EQ(ok->Position(), rest);
    }

    void Drive(const std::string& kind, const Row& row) {
        Visit(kind);
        ASSERT_EQ(Unit()->Class()->name, "UnitShikake" + kind);
        int event = Unit()->m_EventNo;
        auto start = std::pair(Entry(), Look());

        Press(row.first);
        auto partial = std::pair(Entry(), Look());
        EXPECT_NE(partial.first, start.first);
        if (kind != "ButtonOshi6") {
            EXPECT_NE(partial.second, start.second) << "the input does not show";
        }
        ExpectARefusalThatShows();
        ASSERT_FALSE(IsEventSet(event)) << "a wrong answer opened it";
        EXPECT_EQ(std::pair(Entry(), Look()), row.lasts == Nothing ? start : partial) << "after a refusal";

        if (row.lasts == Nothing) Press(row.first);
        Visit(kind);
        EXPECT_EQ(std::pair(Entry(), Look()), row.lasts == Leaving ? partial : start) << "on return";

        if (kind != kSightOnly) {
            ClearEvent(locks::kCoinTaken);
            Press((row.lasts == Leaving ? "" : row.first) + " " + row.rest + " OK");
            ASSERT_FALSE(IsEventSet(event)) << "it opened without its prerequisite";
            SaveEvent(locks::kCoinTaken);
        }

        if (row.lasts == Nothing) {
            Visit(kind);
            Press(row.first + " " + row.rest);
        }
        Tap("OK");
        ASSERT_TRUE(IsEventSet(event)) << "the right answer did not open it";
        EXPECT_TRUE(App::onMoveLock);
        EXPECT_THAT(App::shikakePass, testing::IsEmpty());
        EXPECT_EQ(player->CanTap("OKButton"), kind == "PanelButtonOshiColor12");
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, kOpened);
    }
};

TEST_F(Kinds, EachRefusesRemembersAndOpensByItsTapAreas) {
    // It has no OK, and a test of its own.
    std::set<std::string> driven{"UnitShikakePicturePuzzle3x4"}, registered;
    for (const Row& row : kRows) {
        for (const std::string& kind : row.kinds) {
            SCOPED_TRACE(kind);
            Drive(kind, row);
            driven.insert("UnitShikake" + kind);
        }
    }
    for (const ClassInfo* info : AllClasses())
        if (info->name.starts_with("UnitShikake") && info->Base()) registered.insert(info->name);
    EXPECT_EQ(driven, registered);
}

// A clue merely looked at is no need of the lock's judging: a player who read it in another view, or worked it out,
// is not refused. Its step is spent with the lock, and so is that of the toy which shows the clue too, so the hints go
// on to the next.
TEST_F(Kinds, ALockTakesItsAnswerWithItsClueUnseenAndSpendsTheClueStep) {
    for (int taken : {locks::kPieceTaken, locks::kCoinTaken, locks::kTokenTaken}) SaveEvent(taken);
    ClearEvent(locks::kClueSeen);
    ClearEvent(locks::kToyTaken);
    EXPECT_EQ(GetHintNo::SetHintNo(App::gameStage), locks::kToyTaken);
    Visit(kSightOnly);
    int event = Unit()->m_EventNo;
    Press("2 1 1");
    Tap("OK");
    player->Settle();
    EXPECT_TRUE(IsEventSet(event)) << "the right answer was refused for want of a sight";
    EXPECT_FALSE(IsEventSet(locks::kClueSeen));
    EXPECT_FALSE(IsEventSet(locks::kToyTaken));
    EXPECT_EQ(GetHintNo::SetHintNo(App::gameStage), event + 1) << "the hint stays on a spent clue";
}

// An OK tapped again while the last refusal still shows is seen to be refused too, and the button then comes to rest
// where it was, in its own colour.
TEST_F(Kinds, ARefusalDuringARefusalShowsAgainAndEndsAtRest) {
    Visit("Dial6");
    NodeRef ok = Unit()->Find("GrpButtonObj/OKButton");
    Ref<Image> plate = ok->Find("Image")->Get<Image>();
    Vec3 rest = ok->Position();
    Color colour = plate->color;
    Tap("OK");
    Shaking(ok, rest, 20);
    Tap("OK");
    Shaking(ok, rest, 20);
    EXPECT_GT(Shaking(ok, rest, 10), 4) << "the second refusal does not show";
    EXPECT_NE(plate->color, colour);
    Shaking(ok, rest, 40);
    EXPECT_EQ(ok->Position(), rest);
    EXPECT_EQ(plate->color, colour);
}

// Quick taps on the dials while one still turns all count, in turn, and the dial comes to rest where they lead.
TEST_F(Kinds, QuickTapsOnTurningDialsAllCount) {
    Visit("Dial6");
    std::vector<int> start = Entry();
    Tap("1");
    Tap("1");
    Tap("2");
    player->Frames(1);
    Tap("1");
    player->Settle();
    // The fixture's dials have four positions.
    std::vector<int> wanted = start;
    wanted[0] = (wanted[0] + 3) % 4;
    wanted[1] = (wanted[1] + 1) % 4;
    EXPECT_EQ(Entry(), wanted);
    Quat once = Part(1)->Rotation();
    Press("1");
    Press("1 1 1");
    EXPECT_LT(glm::angle(once * glm::inverse(Part(1)->Rotation())), 0.01f) << "the dial stands apart from its value";
}

// A burst of quick taps over several dials, one a frame, counts to the last tap, and what it leads to is the entry at
// once, for an OK that follows straight after.
TEST_F(Kinds, ABurstOfQuickTapsOverTheDialsCountsAtOnce) {
    Visit("Dial6");
    std::vector<int> wanted = Entry();
    for (const char* dial : {"1", "2", "3", "4", "5", "6"})
        for (int tap = 0; tap < 3; ++tap) Tap(dial);
    // The fixture's dials have four positions.
    for (int& value : wanted) value = (value + 3) % 4;
    EXPECT_EQ(Entry(), wanted);
    player->Settle();
    EXPECT_EQ(Entry(), wanted);
}

// Quick taps while a part still moves all count too, so it ends where the taps lead. A lever steps through four
// states (the middle, one side, the middle and the other side); the key of a column raises it a mark for each tap.
TEST_F(Kinds, QuickTapsOnAMovingPartAllCount) {
    struct Case {
        const char* kind;
        int states;  // 0: no end to them
    };
    for (auto [kind, states] : {Case{"Switch5", 4}, {"Switch6", 4}, {"Toggle5", 4}, {"Takasa4", 0}, {"Takasa5", 0}}) {
        Visit(kind);
        std::vector<int> wanted = Entry();
        Tap("1");
        Tap("1");
        Tap("2");
        player->Frames(1);
        Tap("1");
        player->Settle();
        auto stepped = [states](int value, int taps) { return states ? (value + taps) % states : value + taps; };
        wanted[0] = stepped(wanted[0], 3);
        wanted[1] = stepped(wanted[1], 1);
        EXPECT_EQ(Entry(), wanted) << kind;
    }
}

// An OK tapped while the last presses of a sequence still sink is judged once they have counted: the right answer
// opens, and a wrong one is cleared whole, with no press of it left over for the next try.
TEST_F(Kinds, AnOKTappedWhilePressesStillMoveJudgesThemAll) {
    for (const char* kind : {"ButtonOshiLR", "ButtonOshi5"}) {
        SCOPED_TRACE(kind);
        Visit(kind);
        std::vector<int> start = Entry();
        for (const char* button :
             kind == std::string("ButtonOshiLR") ? std::vector{"Left", "Right", "Right"} : std::vector{"1", "2", "3"})
            Tap(button);
        Tap("OK");
        player->Settle();
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(Entry(), start) << "a press of the refused try is left over";
    }
    Visit("ButtonOshiLR");
    int event = Unit()->m_EventNo;
    for (const char* button : {"Right", "Left", "Left", "Right", "Left", "Right", "Right"}) Tap(button);
    Tap("OK");
    player->Settle();
    EXPECT_TRUE(IsEventSet(event)) << "the right answer, tapped quickly, was refused";
}

// And on lights whose buttons sink: each tap flips its light once the press before it is done, the same one too.
TEST_F(Kinds, QuickTapsOnSinkingLightsAllCount) {
    for (const char* kind : {"ButtonOshiColor9", "ButtonOshiColor10"}) {
        Visit(kind);
        for (const char* button : {"1", "2", "3", "3", "4"}) Tap(button);
        player->Settle();
        std::vector<int> entry = Entry();
        entry.resize(5);
        EXPECT_THAT(entry, testing::ElementsAre(1, 1, 0, 1, 0)) << kind;
    }
}

TEST_F(Kinds, TheKitsTapsOpenEachFromAHalfEnteredInput) {
    Walkthrough walkthrough(*player);
    walkthrough.attempts = 1;
    std::mt19937 random(5);
    while (std::optional<int> event = walkthrough.NextEvent()) {
        if (*event <= locks::kLockCount) {
            walkthrough.Go({200 + *event});
            for (int taps = 0; taps < 5; ++taps) {
                std::vector<NodeRef> buttons = Unit()->Find("GrpButtonObj")->Children();
                player->TapAndSettle("GrpButtonObj/" + buttons[random() % (buttons.size() - 1)]->Name());
            }
        }
        walkthrough.Step();
    }
    EXPECT_TRUE(IsEventSet(locks::kLockCount));
}

TEST_F(Kinds, EachHasAnAnswerThatShowsSomething) {
    // The items are taken first, as the steps have it, and then the clue is seen, also on the toy.
    for (int taken : {locks::kPieceTaken, locks::kCoinTaken, locks::kTokenTaken, locks::kToyTaken}) SaveEvent(taken);
    for (int lock = 1; lock <= locks::kLockCount; ++lock) {
        bool shown = false;
        ReadHelp(*player, true, [&](const std::string&) {
            for (const Ref<Image>& image : InterfaceObject("PanelCanvas")->GetAllBelow<Image>())
                shown = shown || image->GetNode().Name() == "Answer" || image->GetNode().Name() == "Badge";
        });
        EXPECT_TRUE(shown && App::hintNo == lock) << lock;
        SaveEvent(lock);
    }
}

}  // namespace
}  // namespace doors
