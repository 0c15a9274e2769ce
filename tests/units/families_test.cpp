/*
 * Plays many kinds of lock through their buttons and checks what they record, show, store and
 * open. A test visits a lock by its kind, presses buttons, and reads the entry. Press leaves the
 * lock at rest, while Tap returns with the movement still going on, which is how the tests reach
 * the moments in between. Entries of locks left half done live in App::shikakePass, and
 * App::onMoveLock keeps the player in place during a turn or a success. The safe dial's judge is
 * also tested alone, without the game.
 */
#include "engine/audio_source.h"
#include "units/lock_test.h"
#include "units/pieces/safe_dial_judge.h"

namespace doors {
namespace {

using testing::ElementsAre;
using Families = LockTest;

// A press taken while another button still sinks waits its turn.
TEST_F(Families, APressIsRecordedWhenItsButtonIsBackAndOneTakenMeanwhileWaitsItsTurn) {
    Visit("ButtonOshi4");
    Vec3 rest = Part(1)->Position();
    Tap("1");
    EXPECT_NEAR(glm::distance(Part(1)->Position(), rest + Vec3(0, 0, 0.012f)), 0, 1e-5) << "straight into the plate";
    Tap("2");
    // Nothing is recorded yet: the first button is still on its way and the second waits behind
    // it.
    EXPECT_THAT(Entry(), ElementsAre(0, 0, 0, 0));
    player->Settle();
    EXPECT_THAT(Entry(), ElementsAre(1, 2, 0, 0));

    // 3 and 4 fill the entry to 1 2 3 4, so 2 starts the next one.
    Press("3 4 2");
    EXPECT_THAT(Entry(), ElementsAre(2, 0, 0, 0)) << "the press after a full entry begins anew";
    // A filled dot has full size, an empty one 0.6 of it.
    EXPECT_EQ(Unit()->Find("GuideObj/checkImage1")->Scale().x, 1);
    EXPECT_EQ(Unit()->Find("GuideObj/checkImage2")->Scale().x, 0.6f);
}

TEST_F(Families, EachDotShowsTheKeyThatFilledIt) {
    auto shown = [](int dot) {
        std::string keys;
        // Key1 stands for Left and Key2 for Right.
        for (int key = 1; key <= 2; ++key)
            if (Unit()->Find(fmt::format("GuideObj/checkImage{}/Key{}", dot, key))->IsActiveSelf())
                keys += std::to_string(key);
        return keys;
    };
    Visit("ButtonOshiLR");
    Press("Left Right Right");
    EXPECT_EQ(shown(1) + shown(2) + shown(3) + shown(4), "122") << "left, right, right, and the fourth empty";
    EXPECT_EQ(Unit()->Find("GuideObj/checkImage4")->Scale().x, 0.6f);
    Tap("OK");
    player->Settle();
    EXPECT_EQ(shown(1) + shown(2), "") << "a refused entry leaves the dots empty";
}

TEST_F(Families, APushSwitchFlipsWhenFullyInEvenAfterARefusal) {
    Visit("SwitchOshi15");
    Press("1");
    Tap("15");
    // OK comes while switch 15 still moves. The refusal clears switch 1, and 15 flips on after
    // that, so it alone is set at the end.
    Tap("OK");
    player->Settle();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ToDigits(Entry()), "000000000000001");
}

TEST_F(Families, APressBeyondTheLastSlotOfAnOrderTakesThatSlot) {
    Visit("JunbanOshi5");
    // 5 1 2 fills the three slots, and 3 then replaces the 2.
    Press("5 1 2 3");
    EXPECT_THAT(Entry(), ElementsAre(5, 1, 3));
    Press("1 2");
    EXPECT_THAT(Entry(), ElementsAre(5, 1, 2));
}

TEST_F(Families, APressStillMovingAtASuccessChangesNothing) {
    Visit("Takasa4");
    // Each value counts the presses of its button, so this gives 2 0 0 1, which opens the lock.
    // The press on 2 that follows is still moving at the OK and must not be counted.
    Press("1 1 4");
    Tap("2");
    Tap("OK");
    player->Seconds(0.5f);
    EXPECT_THAT(Entry(), ElementsAre(2, 0, 0, 1));
    EXPECT_THAT(App::shikakePass, testing::IsEmpty());
}

TEST_F(Families, ATurnHoldsTheNavigationLockButLeavesThatOfASuccessAlone) {
    struct {
        std::string kind, before, last;
    } cases[] = {{"Dial3", "1 1", "3"},
                 {"Dial5", "1 1", "5"},
                 {"Tokei2", "1*10 2", "2"},
                 {"KinkoDial", "Right*2 Left*5 Right*3", "Right"}};
    for (const auto& [kind, before, last] : cases) {
        SCOPED_TRACE(kind);
        Visit(kind);
        Press(before);
        // Free before the last press, so the lock seen next comes from that turn.
        EXPECT_FALSE(App::onMoveLock);
        Tap(last);
        EXPECT_TRUE(App::onMoveLock);
        Tap("OK");
        player->Seconds(0.5f);
        EXPECT_TRUE(IsOpen());
        // The turn has ended by now. Had its end released the lock, the player could walk off
        // before the move that follows the success.
        EXPECT_TRUE(App::onMoveLock);
        player->Settle();
    }

    Visit("Dial6");
    // Belongs to the lock being visited, so it can be set only after Visit.
    Unit()->m_OnMoveScreenAfterUnlock = false;
    Press("1 1");
    Tap("6");
    Press("OK");
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(App::onMoveLock) << "with no move to follow, the player must be able to leave";
}

TEST_F(Families, ASafeDialShowsTheEntryThatATurnLoses) {
    Visit("KinkoDial");
    NodeRef ok = Unit()->Find("GrpButtonObj/OKButton");
    auto shakes = [&] {
        Vec3 rest = ok->Position();
        float farthest = 0;
        // The greatest distance over 60 frames counts, because a shaking button keeps passing
        // through its place of rest.
        for (int frame = 0; frame < 60; ++frame) {
            player->Frames(1);
            farthest = std::max(farthest, glm::distance(ok->Position(), rest));
        }
        return farthest > 10;
    };
    Tap("Left");
    EXPECT_FALSE(shakes()) << "a wrong first turn loses nothing";
    // One Right makes up for the Left, and two more reach the first step.
    Press("Right*3");
    ASSERT_EQ(Entry().at(1), 1);
    Tap("Right");
    EXPECT_TRUE(shakes()) << "turning past the recorded step clears it unseen";
    EXPECT_EQ(Entry().at(1), 0);
}

TEST(SafeDialJudge, RecordsAndClearsStepByStep) {
    // The digits of `recorded` are the count after each step. With R3 L6 R2 to be found, R2 gives
    // 0, R3 gives 1, and the way left adds nothing until L6 gives 2. Turning on past a recorded
    // step drops the count to 0.
    struct {
        std::string steps, recorded;
    } cases[] = {
        {"R2 R3 L2 L1 L8 L7 L6 R7 R8 R1 R2", "01111122223"},
        // Past a recorded step, and round to it again.
        {"R2 R3 R4 R5 R6 R7 R8 R1 R2 R3", "0100000001"},
        // To and fro between two steps.
        {"R3 L2 R3 L2 L6", "11112"},
        // Either way after the last.
        {"R3 L6 R2 R3", "1230"},
        {"R3 L6 R2 L1 R3", "12301"},
    };
    for (const auto& [steps, recorded] : cases) {
        SafeDialJudge judge({"R3", "L6", "R2"});
        std::string seen;
        // A step takes three characters: direction, position and a blank. The last has no blank,
        // but the loop still ends after it.
        for (size_t at = 0; at < steps.size(); at += 3) {
            judge.Judge(steps[at], steps.substr(at + 1, 1));
            seen += std::to_string(judge.Recorded());
        }
        EXPECT_EQ(seen, recorded) << steps;
    }
}

TEST_F(Families, OwnSoundsObeyTheSoundSettings) {
    for (auto [kind, button] : {std::pair("CrankHandle", "Left"), {"PanelZukei5", "1"}}) {
        Visit(kind);
        Ref<AudioSource> source = Unit()->Get<AudioSource>();
        // Set after the visit, so the lock has to look at the settings when it is pressed and not
        // when it is entered.
        App::soundOn = Const::Sound::SOUND_OFF;
        Tap(button);
        EXPECT_FALSE(source->IsPlaying()) << kind;
        player->Settle();

        App::soundOn = Const::Sound::SOUND_ON;
        App::effectVolume = 0.25f;
        Tap(button);
        EXPECT_TRUE(source->IsPlaying()) << kind;
        EXPECT_EQ(source->Volume(), 0.25f);
        player->Settle();
    }
}

TEST_F(Families, ASharedInputThatDoesNotFitCountsAsMissing) {
    Visit("ZukeiSaishoSuji4");
    Press("1*3");
    Visit("Zukei4");
    EXPECT_THAT(Entry(), ElementsAre(3, 0, 0, 0));
    Visit("ZukeiSaishoSuji4");
    // The shared entry goes from 3 0 0 0 to 4 1 0 0. Zukei4 knows 0 to 3, so the 4 does not fit,
    // and the 1 that would fit is dropped with it.
    Press("1 2");
    Visit("Zukei4");
    EXPECT_THAT(Entry(), ElementsAre(0, 0, 0, 0)) << "it has only four pictures";

    // Two digits a letter: 031406 is 3, 14, 6. One that is too short or holds something other than
    // digits counts as nothing entered.
    for (auto [stored, entry] : {std::pair("031406", "031406"), {"0314", "000000"}, {"03x406", "000000"}}) {
        App::shikakePass["Moji3"] = stored;
        Visit("Moji3");
        EXPECT_EQ(ToDigits(Entry(), 2), entry) << stored;
    }
    // The 0 comes twice, so this is no order of five parts, and the row starts in its first order,
    // 01234.
    App::shikakePass["Narabikae5"] = "00123";
    Visit("Narabikae5");
    EXPECT_EQ(ToDigits(Entry()), "0123400000");
}

TEST_F(Families, ALetterWheelStepsOnByItsUpperArrowAndBackByItsLower) {
    Visit("Moji3");
    std::optional<TapTarget> one = player->FindTarget("UpButton1"), other = player->FindTarget("DownButton1");
    ASSERT_TRUE(one && other);
    // Sorts the arrows by where they are on the screen, whatever their names; y grows downwards.
    if (one->point.y > other->point.y) std::swap(one, other);
    player->Tap(one->point);
    player->Settle();
    EXPECT_EQ(Entry().at(0), 1) << "the upper arrow did not step from A to B";
    // The first tap goes from B back to A, the second from A round to Z, which is 25.
    for (int taps = 0; taps < 2; ++taps) {
        player->Tap(other->point);
        player->Settle();
    }
    EXPECT_EQ(Entry().at(0), 25) << "the lower arrow did not step back from B to Z";
}

TEST_F(Families, APictureButtonCanLeaveItsFirstPictureOutOfLaterRounds) {
    Visit("Zukei8Obj");
    // Four presses give 1, 2, 3 and then 1 again, since picture 0 is left out after the start.
    Press("1*3 2*4");
    EXPECT_EQ(ToDigits(Entry()), "31000000");
}

TEST_F(Families, ASwapRowComesToRestAtOnceWhenItIsHiddenOrLeft) {
    Visit("Narabikae5");
    // These follow the parts themselves and not the places, so a finished swap shows as exchanged
    // positions.
    NodeRef first = Part(1), third = Part(3);
    Vec3 firstPlace = first->Position(), thirdPlace = third->Position();
    auto hideAndShow = [this] {
        SendToUI("DispHintUI");
        SendToUI("UnDispHintUI");
        player->Settle();
    };

    Tap("1");
    player->Frames(5);
    hideAndShow();
    EXPECT_EQ(first->Position(), firstPlace);

    Press("1");
    Tap("3");
    player->Seconds(0.3f);
    // Hidden in mid-swap: the exchange is completed at once, 01234 becoming 21034.
    hideAndShow();
    EXPECT_EQ(ToDigits(Entry()), "2103400000");
    EXPECT_EQ(first->Position(), thirdPlace);
    EXPECT_EQ(third->Position(), firstPlace);

    Press("1");
    Tap("3");
    // Leaving in mid-swap completes it too, and the order stored is the one after the exchange.
    Leave();
    EXPECT_EQ(App::shikakePass["Narabikae5"], "01234");
    EXPECT_EQ(first->Position(), firstPlace);
    EXPECT_EQ(third->Position(), thirdPlace);
}

TEST_F(Families, ASolvedRowKeepsItsOrderThoughASwapWasUnderWay) {
    Visit("Narabikae4");
    NodeRef first = Part(1);
    Vec3 lastPlace = Part(4)->Position();
    // By places, 1 with 4 gives 3120 and 1 with 2 gives 1320, the solving order with part 1 last.
    // The 4 and the tap on 3 begin one more swap, which must not count.
    Press("1 4 1 2 4");
    Tap("3");
    Press("OK");
    EXPECT_EQ(App::nowScreenNo, kOpened);
    EXPECT_EQ(first->Position(), lastPlace);
}

TEST_F(Families, ASuccessUsesUpItsItemsAndMovesOnAfterItsWait) {
    Visit("Narabikae5");
    Press("1 5 1 2 OK");
    EXPECT_FALSE(IsItemTaken(locks::kCoin)) << "a swap row leaves alone what was never taken";

    for (auto [kind, presses] : {std::pair("Suji4", "1 1 4 OK"), {"Moji4", "Up1 Down4 OK"}}) {
        // Given anew for each kind, since the success before has used them up.
        GetAgainItem(locks::kCoin);
        GetAgainItem(locks::kToken);
        Visit(kind);
        Press(presses);
        EXPECT_FALSE(IsItemHeld(locks::kCoin) || IsItemHeld(locks::kToken)) << kind;
    }

    Visit("TakasaObj5");
    Press("1 1 5");
    // Tap and not Press, which would run on past the move. The move has to come between 2.4 and
    // 2.6 seconds.
    Tap("OK");
    player->Seconds(2.4f);
    EXPECT_NE(App::nowScreenNo, kOpened);
    player->Seconds(0.2f);
    EXPECT_EQ(App::nowScreenNo, kOpened);
}

TEST_F(Families, ThePicturePuzzleOpensByItselfOnceWhole) {
    Visit("PicturePuzzle3x4");
    // Kept now, because Unit() belongs to the lock being visited and the number is needed after
    // the player has moved on.
    int event = Unit()->m_EventNo;
    auto start = Look();
    EXPECT_FALSE(Part(6)->IsActive());
    EXPECT_NEAR(glm::distance(Part(1)->Position(), Vec3(0.52242f, -0.30669f, 0.01714f)), 0, 1e-5);

    // 2b is empty and does nothing, 1a and 3d change places, and piece 2 moves from 1b into the
    // gap. That leaves 00 in the second place and 02 in the sixth.
    Press("2b 1a 3d 1b 2b");
    EXPECT_EQ(ToDigits(Entry(), 2).substr(0, 24), "010003040502070809101112");
    // Leaves with a piece picked up; the next visit finds the puzzle as it was at the start.
    Press("1a");
    Visit("PicturePuzzle3x4");
    EXPECT_EQ(Look(), start);

    GetAgainItem(locks::kPiece);
    // The piece has to be the selected item, or a press on the gap lays nothing.
    ItemState(locks::kPiece) = Const::ItemInfo::SELECT_ITEM;
    Press("2b");
    EXPECT_TRUE(IsEventSet(locks::kPieceLaid));
    EXPECT_FALSE(IsItemHeld(locks::kPiece));
    Visit("PicturePuzzle3x4");
    EXPECT_TRUE(Part(6)->IsActive());

    // With the missing piece laid, this swap is all that remains, and no OK is needed.
    Press("1a 3d");
    EXPECT_TRUE(IsEventSet(event));
    EXPECT_EQ(App::nowScreenNo, kOpened);

    const std::string solved = fmt::format("Lock{}/Solved", event);
    EXPECT_FALSE(RoomObject(solved)->IsActive()) << "the last two pieces are seen to glide home";
    player->Restart();
    player->Enter(123, Player::Entry::Continue);
    EXPECT_TRUE(RoomObject(solved)->IsActive());
}

// Wheels and heights are drawn on the canvas only while the player stands at the lock; from afar its plate must read
// the same.
TEST_F(Families, AHalfEnteredLockShowsItsEntryFromAfar) {
    struct {
        std::string kind, presses;
    } cases[] = {{"Suji4", "1 2*2"},    {"Moji4", "Up1 Down3"}, {"RomanSuji4", "2*3"},
                 {"Zukei2x2", "1 4*2"}, {"Zukei1", "1*2"},      {"Takasa4", "1*2 3"}};
    std::vector<std::pair<std::string, std::vector<int>>> seen;
    for (const auto& [kind, presses] : cases) {
        SCOPED_TRACE(kind);
        Visit(kind);
        Press(presses);
        // Noted during the visit, since both calls speak of the lock where the player stands. The
        // checks come after all the visits, so a later lock must not disturb an earlier one.
        seen.emplace_back(Model()->Name(), Entry());
    }
    Leave();
    auto shows = [](const std::string& model, size_t element, int value) {
        // Elements count from 0 and the nodes from 1: an entry of 1 2 0 0 shows Value1_1,
        // Value2_2, Value3_0 and Value4_0.
        return RoomObject(fmt::format("{}/Start/Value{}_{}", model, element + 1, value))->IsActive();
    };
    for (const auto& [model, entry] : seen) {
        SCOPED_TRACE(model);
        for (size_t i = 0; i < entry.size(); ++i) {
            EXPECT_TRUE(shows(model, i, entry[i]));
            // For a value of 0 that node is the right one to show, so it is not expected to be
            // hidden.
            if (entry[i] != 0) {
                EXPECT_FALSE(shows(model, i, 0));
            }
        }
    }

    player->Restart();
    player->Enter(123, Player::Entry::Continue);
    for (const auto& [model, entry] : seen)
        for (size_t i = 0; i < entry.size(); ++i) EXPECT_TRUE(shows(model, i, 0)) << "a room entered anew forgets";
}

TEST_F(Families, ALockLooksSolvedAfterARestart) {
    Visit("Dial3");
    // The name is taken while the player is at the lock, to find the model from the room after the
    // restart.
    std::string path = Model()->Name();
    Press("1 1 3 OK");
    player->Restart();
    player->Settle();
    player->Enter(123, Player::Entry::Continue);
    EXPECT_TRUE(RoomObject(path + "/Solved")->IsActive());
    EXPECT_FALSE(RoomObject(path + "/Part1")->IsActive());
}

}  // namespace
}  // namespace doors
