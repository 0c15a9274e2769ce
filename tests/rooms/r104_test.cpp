/*
 * Plays room 104 by taps and checks what they leave behind: events, the item bar, saved values,
 * scene nodes and hints. A test sets the stage with ContinueWith, given the events done and items
 * held, or with Begin; Go, Select and the taps then act, and Resume restarts the player in the
 * middle of play. Values put into options.saved have to be there before ContinueWith, which starts
 * the game that reads them. The coin tests follow eight coins from three finds into one stack,
 * then onto three places in a box.
 */
#include "rooms/r104/controller.h"
#include "rooms/r104/names.h"
#include "support/room_test.h"
#include "ui/hints/hint_number.h"

namespace doors::r104 {
namespace {

class NinjaHouse : public RoomTest {
protected:
    NinjaHouse() : RoomTest(104) {}

    // A place may be listed more than once, one coin for each tap. The game settles between taps,
    // so none falls into a running animation.
    void TapPlaces(std::initializer_list<int> places) {
        for (int place : places) player->TapAndSettle(fmt::format("GrpButtonObj/Button{}", place));
    }

    static std::string CountOnCell() {
        // Dereferences the slot unchecked, so the coin stack must be on the bar when this is
        // called.
        return FindTagged(tag::kItemContent)->Children().at(*SlotOf(kCoinStack))->GetAllBelow<Text>().at(0)->text;
    }
    static int CoinsOnShow() {
        // Coins not on show may still be children of the node, so the name alone is not enough to
        // count them.
        auto isCoin = [](const NodeRef& node) { return node->Name().starts_with("Koban") && node->IsActive(); };
        return static_cast<int>(std::ranges::count_if(RoomObject(kKobanPath)->Children(), isCoin));
    }

    // Ends just before kPilesSolved: all three finds are taken and the box is open, but no pile is
    // confirmed. The stack itself is an item, which a test passes separately.
    const std::vector<int> kAtTheBox{kCoins1Taken, kCoins2Taken,  kCoins3Taken, kHookThrown,
                                     kLadderTaken, kLadderPlaced, kCoinBoxOpen};
};

TEST_F(NinjaHouse, TheExitOpensAgainAfterAQuitWithTheKeyUsedUp) {
    // A player who holds the key has taken it from the kunai.
    ContinueWith({{kFusumaAjar, kLastKeyTaken}, {kLastKey}});
    Go(112);
    Select(kLastKey);
    // A plain Tap does not wait for the animation, so the restart falls between using up the key
    // and clearing the room. The two asserts after it make sure that this gap was hit.
    player->Tap("UseKeyButton0");
    Resume();
    ASSERT_TRUE(Between(kLastKeyUsed, kRoomClearedEvent));
    ASSERT_FALSE(IsItemHeld(kLastKey));

    player->TapAndSettle("ScreenButton110");
    EXPECT_TRUE(Once(kRoomClearedEvent));
}

// The key hangs from a kunai that the room makes from a template, which brings its own hider.
TEST_F(NinjaHouse, TheKeyOnTheKunaiGoesWhenTakenAndStaysGone) {
    // Looks the node up at every call, so that the check after Resume sees the restarted room's
    // node.
    auto key = [] { return RoomObject("AnimeKunai/r104_get_item_lastkey"); };
    std::vector<int> landed = kAtTheBox;
    landed.push_back(kPilesSolved);
    ContinueWith({landed});
    EXPECT_TRUE(key()->IsActive());
    Go(557);
    player->TapAndSettle("GetItemButton0");
    EXPECT_FALSE(key()->IsActive());
    Resume();
    EXPECT_TRUE(IsItemHeld(kLastKey));
    EXPECT_FALSE(key()->IsActive());
}

TEST_F(NinjaHouse, CoinsTakenInAnyOrderMakeOneStackOfEightAndAreTakenOnce) {
    // The worths add up to the full stack: 4 + 3 + 1 = 8.
    const std::map<int, std::pair<int, int>> screenAndWorth{
        {kCoins1, {212, 4}}, {kCoins2, {242, 3}}, {kCoins3, {692, 1}}};
    // next_permutation reports found as false when it wraps round to ascending order, so the loop
    // covers all six orders only if it starts from there.
    std::array order{kCoins1, kCoins2, kCoins3};
    do {
        ContinueWith({{kChipsSolved, kLettersSolved, kWindowOpen, kDigitsSolved}});
        int count = 0;
        for (int find : order) {
            auto [screen, worth] = screenAndWorth.at(find);
            std::string area = fmt::format("GetItemButton{}", find);
            Go(screen);
            player->TapAndSettle(area);
            Walkthrough(*player).CloseBoards();
            // The running total depends on the order: third, first, second shows 1, then 5, then
            // 8.
            EXPECT_EQ(CountOnCell(), std::to_string(count += worth));
            EXPECT_FALSE(player->CanTap(area));
        }
        EXPECT_EQ(Bar(), std::vector<int>{kCoinStack});
        EXPECT_EQ(player->Get("R104KobanCount"), 8);
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(NinjaHouse, PilesSurviveARestartWaitForTheTeaAndGoWithANewGame) {
    options.saved["R104KobanCount"] = 8;
    ContinueWith({kAtTheBox, {kCoinStack}});
    Go(555);
    Select(kCoinStack);
    // Builds piles of 4, 3 and 1. The eighth coin uses up the stack, which is why the bar is empty
    // before OK is tapped.
    TapPlaces({1, 1, 1, 1, 2, 2, 2, 3});
    EXPECT_TRUE(Bar().empty());
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(Until(kPilesSolved));

    Resume();
    EXPECT_EQ(CoinsOnShow(), 8);
    Go(555);
    // The stack comes back unselected, so the next tap takes a pile too.
    TapPlaces({2, 3});
    // Taking back piles 2 and 3 returns 3 + 1 = 4 coins to the stack and leaves "400" saved, one
    // digit for each place.
    EXPECT_EQ(CountOnCell(), "4");
    EXPECT_EQ(player->Get("R104SenryobakoKoban"), "400");

    Resume(Player::Entry::New);
    // The count is static and outlives the player, so a new game has to reset it explicitly.
    EXPECT_EQ(Room104Controller::kobanCount, 0);
    EXPECT_EQ(CoinsOnShow(), 0);
}

TEST_F(NinjaHouse, ADamagedCountCountsAsMissing) {
    // One above the eight coins that exist, one below zero, and one of the wrong type.
    for (SettingsStore::Values::mapped_type count : {SettingsStore::Values::mapped_type(9), {-1}, {std::string("x")}}) {
        options.saved["R104KobanCount"] = count;
        ContinueWith(Progress{});
        EXPECT_EQ(Room104Controller::kobanCount, 0);
    }
}

TEST_F(NinjaHouse, DamagedPilesCountAsMissingAndTheirCoinsComeBack) {
    // "900" and "888" hold more than eight coins, "43" and "4310" have the wrong length, and "4x1"
    // has a character that is no digit.
    for (const char* piles : {"900", "888", "43", "4310", "4x1", ""}) {
        SCOPED_TRACE(piles);
        options.saved["R104SenryobakoKoban"] = piles;
        ContinueWith({kAtTheBox});
        EXPECT_EQ(CoinsOnShow(), 0);
        ASSERT_EQ(Bar(), std::vector<int>{kCoinStack});
        EXPECT_EQ(CountOnCell(), "8");
    }
}

TEST_F(NinjaHouse, ALostStackComesBackOnlyWhileTheBoxStillNeedsIt) {
    options.saved["R104KobanCount"] = 4;
    ContinueWith({{kCoins1Taken}});
    EXPECT_EQ(Bar(), std::vector<int>{kCoinStack});

    // With the piles solved, a count of 0 is the proper end state, so no stack may be restored
    // although a find is marked as taken.
    options.saved["R104KobanCount"] = 0;
    ContinueWith({{kCoins1Taken, kPilesSolved}});
    EXPECT_TRUE(Bar().empty());
}

TEST_F(NinjaHouse, TheSweetsMayBeReadFromAfarAndTheDialsStaySolved) {
    ContinueWith(Progress{});
    Walkthrough(*player).Play(kDialsSolved);
    player->Settle();
    EXPECT_TRUE(Once(kDialsSolved));
    EXPECT_TRUE(Once(kSweetsSeen));

    Resume();
    // Both looks are checked, since a restore could show the solved one without hiding the dials.
    EXPECT_TRUE(RoomObject("ShikakeDial/Solved")->IsActive());
    EXPECT_FALSE(RoomObject("ShikakeDial/r104_shikake_dial1")->IsActive());
}

TEST_F(NinjaHouse, ASolvedDarumaShowsItsPatternFromAfarAndAfterARestart) {
    // The nine buttons that the room shows when the doll's lock is not on screen.
    auto buttons = [](const std::string& color, std::string_view look) {
        // A std::function, because the lambda calls itself. It searches depth first and gives an
        // empty reference if the group is nowhere below, so the group must exist for the IsActive
        // call.
        std::function<NodeRef(NodeRef)> below = [&](NodeRef top) -> NodeRef {
            for (NodeRef child : top->Children()) {
                if (child->Name() == "r104_daruma_buttonGrp_" + color) return child->Find(look);
                if (NodeRef found = below(child)) return found;
            }
            return {};
        };
        return below(RoomObject(kDarumaPath))->IsActive();
    };
    Begin();
    Walkthrough(*player).Play(kBlueDarumaSolved);
    player->Settle();
    Go(720);
    EXPECT_TRUE(buttons("Blue", "Solved"));
    EXPECT_FALSE(buttons("Blue", "Start"));
    // Solving the blue doll must leave the red one's look alone.
    EXPECT_TRUE(buttons("Red", "Start"));

    Resume();
    EXPECT_TRUE(buttons("Blue", "Solved"));
    EXPECT_FALSE(buttons("Red", "Solved"));
}

// An open doll is reached through its own view, and its lock backs out there before the sideboard.
TEST_F(NinjaHouse, ADarumasLockBacksOutThroughTheDollsOwnView) {
    ContinueWith({{kBlueDarumaOpen, kRedDarumaOpen, kTPieceTaken, kTPiecePlaced}});
    for (auto [shut, lock] : std::initializer_list<std::pair<int, int>>{{713, 715}, {723, 725}, {343, 345}}) {
        Go(720);
        player->TapAndSettle(fmt::format("ScreenButton{}", shut));
        ASSERT_EQ(App::nowScreenNo, shut);
        player->TapAndSettle(fmt::format("ScreenButton{}", lock));
        ASSERT_EQ(App::nowScreenNo, lock);
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, shut);
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, 720);
    }
}

TEST_F(NinjaHouse, DamagedSlotsCountAsMissingAndTheirChipsComeBack) {
    // Only "019" is accepted. The others differ from it in one way: a 3 in the second place, a
    // repeated 0, a character too few, one too many, or a character that is no digit.
    for (std::string slots : {"019", "039", "009", "01", "0199", "0-9"}) {
        SCOPED_TRACE(slots);
        options.saved["R104KunaiChipPos"] = slots;
        ContinueWith({{kChip1Taken, kChip2Taken}, {}, {kChip1, kChip2}});
        const bool sound = slots == "019";
        EXPECT_EQ(Bar(), (sound ? std::vector<int>{} : std::vector<int>{kChip1, kChip2}));
        EXPECT_EQ(RoomObject("ShikakeKunaiChip/r104_kunai_chip_panel/r104_set_item_kunai_chip1")->IsActive(), sound);
    }
}

TEST_F(NinjaHouse, TheFanGivesItsCordBeforeOrAfterThePressesAndNothingIsLeftOver) {
    for (bool early : {true, false}) {
        SCOPED_TRACE(early);
        ContinueWith(Progress{});
        // The loops below stop while the named event is still next, so the cord is taken just
        // before that step is played.
        Walkthrough walk(*player);
        while (walk.NextEvent() != (early ? kScrollSeen : kCordTaken)) walk.Step();
        walk.Zoom(kFan);
        player->TapAndSettle("ZoomItemBoard/ItemButton");
        EXPECT_TRUE(IsItemHeld(kCord));
        // Taken early, the cord leaves the bare fan on the bar; taken late, it leaves no fan. Both
        // ways must end with the same two items, in the same order.
        EXPECT_EQ(IsItemHeld(kBareFan), early);

        while (walk.NextEvent() != kHookThrown) walk.Step();
        EXPECT_THAT(Bar(), testing::ElementsAre(kCoinStack, kHookAndCord));
    }
}

TEST_F(NinjaHouse, TheLockInViewWinsTheHintOnlyOnceItsClueCanBeReached) {
    ContinueWith({{kShurikenTaken}});
    Go(240);
    EXPECT_EQ(GetHintNo::SetHintNo(App::gameStage), kShojiOpen);
    Go(600);
    player->TapAndSettle("ScreenButton601");
    Go(240);
    // Asked from the same screen as before, so only the visit to 601 in between can have changed
    // the hint.
    EXPECT_EQ(GetHintNo::SetHintNo(App::gameStage), kShurikenThrown);
}

}  // namespace
}  // namespace doors::r104
