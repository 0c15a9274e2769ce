/*
 * Plays the takeout counter, coin slot, exit and sushi row of a restaurant room, mostly at moments
 * when an action is refused, repeated or cut short. Each test starts from a save made of event
 * numbers and held items, taps its way through the screens, then checks events, items or the
 * room's objects. Where a test calls Resume midway, the steps after it show what the room makes of
 * the progress kept so far.
 */
#include "engine/motion/animator.h"
#include "rooms/r112/names.h"
#include "rooms/r112/takeout.h"
#include "support/room_test.h"

namespace doors::r112 {
namespace {

class Restaurant : public RoomTest {
protected:
    Restaurant() : RoomTest(112) {}

    // Every event up to `last` that a player has set by then; 28 is never set.
    static std::vector<int> Through(int last, std::initializer_list<int> more = {}) {
        std::vector<int> events;
        // The number of kPlatesSeen does not tell when it is set, so the loop skips it and it
        // joins only saves that reach kPriceEntered.
        for (int event = 1; event <= last; ++event)
            if (event != 28 && event != kPlatesSeen) events.push_back(event);
        if (last >= kPriceEntered) events.push_back(kPlatesSeen);
        events.insert(events.end(), more);
        return events;
    }
    static R112ShikakeTakeoutSushi& Orders() { return *RoomObject(kTakeoutPath)->Get<R112ShikakeTakeoutSushi>(); }
    // Returned by value: a box read before a tap does not change with it.
    static std::array<int, kSlots> Box() { return R112ShikakeTakeoutSushi::m_MakeSushiNakami; }
    void Fill(std::initializer_list<const char*> buttons) {
        for (const char* button : buttons) {
            // The button's name ends in its screen's number; a name without 620 at its end is
            // looked for on 610.
            Go(std::string_view(button).ends_with("620") ? 620 : 610);
            player->TapAndSettle(button);
        }
    }
    // Refusal and acceptance both pass through here, so the caller tells them apart by the order's
    // event.
    void HandOver() {
        Go(600);
        player->Tap("KyakuButton");
        player->Seconds(2);
        player->Settle();
    }
};

// The first customer wants tamago, toro, uni and ebi, in that order, with the inari.
TEST_F(Restaurant, ABoxWithoutTheInariOrInAnotherOrderIsRefusedAndKeptAndAFifthSushiBeginsAfresh) {
    ContinueWith({Through(kPanelsAllSet)});
    Go(600);
    player->TapAndSettle("HakoButton");
    Fill({"Tamago610", "Toro610", "Uni610", "Ebi610"});
    HandOver();
    EXPECT_TRUE(Until(kBox1Handed));
    // The right four in the right order, tamago 1, toro 7, uni 0, ebi 2: only the inari is
    // lacking.
    EXPECT_EQ(Box(), (std::array<int, kSlots>{1, 7, 0, 2}));

    Go(620);
    player->TapAndSettle("InariButton");
    Fill({"Ebi610"});
    // The box was full, so the ebi empties it and takes the first slot.
    EXPECT_EQ(Box(), (std::array<int, kSlots>{2, kSushiNashi, kSushiNashi, kSushiNashi}));
    Fill({"Tamago610", "Toro610", "Uni610"});
    HandOver();
    EXPECT_TRUE(Until(kBox1Handed));
    EXPECT_EQ(Box(), (std::array<int, kSlots>{2, 1, 7, 0}));

    // The tamago is again a fifth sushi and restarts the box, which ends as 1, 7, 0, 2. The inari
    // is not tapped again: it outlasts the restart.
    Fill({"Tamago610", "Toro610", "Uni610", "Ebi610"});
    HandOver();
    EXPECT_TRUE(Once(kBox1Handed));
}

// The save has the box handed over but no coin taken, so the customer's pose must be rebuilt from
// the events alone.
TEST_F(Restaurant, ACustomerWhoHasTakenTheBoxHoldsOutTheCoinAfterAReload) {
    ContinueWith({Through(kPanelsAllSet, {kBox1Handed})});
    NodeRef customer = Orders().Kyaku();
    ASSERT_TRUE(customer);
    EXPECT_TRUE(customer->Get<R112CharaKyaku>()->Coin());
    EXPECT_EQ(customer->Get<Animator>()->StateName(), "coinDasuStatus");

    Go(600);
    player->TapAndSettle("KyakuButton");
    EXPECT_EQ(App::nowScreenNo, kCoinScreen);
    player->TapAndSettle("CoinButton");
    EXPECT_TRUE(Once(kCoin1Taken));
    EXPECT_TRUE(IsItemHeld(kCoin1));
}

// The customer walks out only once the coin's zoom view is closed: another tap on the coin meanwhile, with no box
// served, pays out nothing.
TEST_F(Restaurant, ASecondTapOnTheCoinBeforeTheCustomerLeavesGivesNoCoin) {
    ContinueWith({Through(kPanelsAllSet, {kBox1Handed})});
    Go(600);
    player->TapAndSettle("KyakuButton");
    player->TapAndSettle("CoinButton");
    ASSERT_TRUE(IsItemHeld(kCoin1));
    // Calls the component directly, so the tap reaches the coin whatever the screen shows.
    Orders().TapCoin({});
    EXPECT_TRUE(Until(kCoin2Taken));
    EXPECT_FALSE(IsItemTaken(kCoin2));
}

// The fourth coin counts as soon as it goes in, but the event for all four comes later. Leaving
// between the two must not strand the player, who has no coin left to insert.
TEST_F(Restaurant, LeavingWhileTheLastCoinFallsStillOpensTheCoinDrawer) {
    ContinueWith({Through(kAllServed, {kCoin1Inserted, kCoin2Inserted, kCoin3Inserted}), {kCoin4}});
    Go(kCoinSlotScreen);
    Select(kCoin4);
    player->Tap("CoinSlotButton");
    player->Frames(5);
    ASSERT_TRUE(Once(kCoin4Inserted));
    ASSERT_TRUE(Until(kCoinsAllInserted));

    Resume();
    Go(kCoinSlotScreen);
    player->Seconds(2);
    player->Settle();
    EXPECT_TRUE(Once(kCoinsAllInserted));
    EXPECT_EQ(App::nowScreenNo, kCoinsInScreen);
    Finish();
    EXPECT_TRUE(Once(kRoomClearedEvent));
}

// The key's turn is recorded before the room is cleared, so the exit door must still lead out
// after a re-entry.
TEST_F(Restaurant, OnceTheLastKeyHasTurnedTheExitOpensAgainAfterAQuit) {
    ContinueWith({Through(kLastKeyTaken), {kLastKey}});
    Go(800);
    Select(kLastKey);
    player->Tap("UseKeyButton0");
    ASSERT_TRUE(Once(kExitOpened));
    Resume();
    ASSERT_TRUE(Until(kRoomClearedEvent));

    Go(300);
    player->TapAndSettle("ScreenButton800");
    player->TapAndSettle("ExitDoorButton");
    player->Seconds(3);
    EXPECT_TRUE(Once(kRoomClearedEvent));
}

// A swap that the row's screen began is finished when the screen goes, and tells nobody.
TEST_F(Restaurant, ASwapWhoseScreenIsGoneEndsWithTheRowAtRestInItsNewOrder) {
    ContinueWith({Through(kTagUsed)});
    Go(kSushiRowScreen);
    player->TapAndSettle("RowButton1");
    player->Tap("RowButton2");
    player->Frames(3);
    // Three frames into the swap, its screen is destroyed; the row has to finish the motion
    // without it.
    FindTagged(tag::kUnitShikake)->Destroy();
    player->Frames(60);
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    NodeRef row = RoomObject(kSushiRowPath)->Find("ShikakeSushi");
    // The third sushi takes no part in the swap, so its height is the rest height for the other
    // two.
    const float rest = row->Find("NarabikaeSushi2")->Position().y;
    EXPECT_NEAR(row->Find("NarabikaeSushi0")->Position().y, rest, 1e-4f);
    EXPECT_NEAR(row->Find("NarabikaeSushi1")->Position().y, rest, 1e-4f);
    // The first two have changed places.
    EXPECT_NEAR(row->Find("NarabikaeSushi0")->Position().x, 0.146704f, 1e-4f);
    EXPECT_NEAR(row->Find("NarabikaeSushi1")->Position().x, 0.456625f, 1e-4f);
}

}  // namespace
}  // namespace doors::r112
