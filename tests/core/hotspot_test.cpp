/*
 * Taps one hotspot at a time in a prepared room and checks what the tap leaves behind. A table
 * gives the hotspot's class and fields along with the screen, bar and event expected afterwards;
 * the parameterised test builds the hotspot from them, sends its tap message and compares once all
 * has settled. Two further tests cover time: the rest between two messages and the delay before a
 * pick-up can be tapped.
 */
#include "support/road_test.h"

namespace doors {
namespace {

using namespace road;

// Before each tap, event 20 is set and 21 is not, the honey is selected, the tin is held, and the screen is 100.
struct Case {
    const char* name;
    std::string className;
    // Members of a JSON object without the outer braces, which the test adds.
    const char* fields;
    // What the tap leaves.
    int screen = 100;
    // The defaults from here on describe a tap that does nothing, so a row without further values
    // expects a refusal.
    std::vector<int> bar{kHoney, kTin};
    bool setsEvent21 = false;
};

// Item 3 is the selected honey and item 1 the held tin, so a rule that asks for 1 is not met. In
// LastEventRuleWins three rules match, for 510, 200 and 530: the later event rule beats the
// earlier one, and the item rule counts only if no event rule matched, as the next row shows with
// unset event 21. In ChecksBeforeItRecords the tap itself sets event 21, but the check for
// deleting ran before that, so the honey stays.
const Case kCases[] = {
    {"LastEventRuleWins", "ScreenButton",
     R"("m_OnChangeScreenForEvent": true, "m_ChangeScreenEventNo": 20, "m_ChangeScreenNo": 510,
        "m_OnChangeScreenForEvent3": true, "m_ChangeScreenEventNo3": 20, "m_ChangeScreenNo3": 200,
        "m_OnChangeScreenForItem": true, "m_ItemNo": 3, "m_UseItemScreenNo": 530)",
     200},
    {"ItemRuleComesAfterTheEvents", "ScreenButton",
     R"("m_OnChangeScreenForEvent2": true, "m_ChangeScreenEventNo2": 21, "m_ChangeScreenNo2": 510,
        "m_OnChangeScreenForItem": true, "m_ItemNo": 3, "m_UseItemScreenNo": 530)",
     530},
    {"HeldIsNotSelected", "ScreenButton", R"("m_ScreenNo": 200, "m_OnUseItem": true, "m_UseItemNo": 1)"},
    {"StopsOnlyOnAllItsEvents", "ScreenButton",
     R"("m_ScreenNo": 200, "m_OnNoMoveScreenForEventMulti": true, "m_NoMoveEventMultiNo": [20, 21])", 200},
    {"WaitsForItsEvent", "ScreenButton", R"("m_ScreenNo": 200, "m_OnEnableEvent": true, "m_EnableEventNo": 21)"},
    {"BetweenOverridesUntil", "ScreenButton",
     R"("m_ScreenNo": 200, "m_OnDisableEvent": true, "m_DisableEventNo": 20, "m_OnEnableMultiEvent": true,
        "m_EnableMultiEventFromNo": 20, "m_EnableMultiEventToNo": 21)",
     200},
    {"FollowsItsEvent", "BackButton",
     R"("m_ScreenNo": 510, "m_UseEvent": true, "m_EventNo": 20, "m_EventScreenNo": 200)", 200},
    {"UsesUpItsTool",
     "GetItemButton",
     R"("m_ItemNo": 4, "m_OnEvent": true, "m_EventNo": 21, "m_OnUseItem": true, "m_UseItemNo": 3,
        "m_OnDeleteUseItem": true, "m_OnMoveScreen": true, "m_MoveScreenNo": 200)",
     200,
     {kTin, kBlade},
     true},
    {"NeedsItsTool", "GetItemButton", R"("m_ItemNo": 4, "m_OnUseItem": true, "m_UseItemNo": 1)"},
    {"WorksOncePerEvent", "GetItemButton", R"("m_ItemNo": 4, "m_OnEvent": true, "m_EventNo": 20)"},
    {"PutsAndMovesOn",
     "SetItemButton",
     R"("m_ItemNo": 3, "m_EventNo": 21, "m_OnMoveScreen": true, "m_MoveScreenNo": 200, "m_DelayTime": 0.5)",
     200,
     {kTin},
     true},
    {"ChangesTheItemInPlace",
     "SetItemButton",
     R"("m_ItemNo": 3, "m_EventNo": 21, "m_ChangeItem": true, "m_ChangeItemNo": 5)",
     100,
     {kKey, kTin},
     true},
    {"IsOffWithEventZero", "SetItemButton", R"("m_ItemNo": 3)"},
    {"UsesUpTheItem", "UseItemButton", R"("m_ItemNo": 3, "m_OnEvent": true, "m_EventNo": 21)", 100, {kTin}, true},
    {"ChecksBeforeItRecords",
     "UseItemButton",
     R"("m_ItemNo": 3, "m_OnEvent": true, "m_EventNo": 21, "m_OnDeleteCheckEvent": true, "m_DeleteCheckEventNo": 21)",
     100,
     {kHoney, kTin},
     true},
    {"LooksCloserWithoutTheItem", "UseItemButton",
     R"("m_ItemNo": 1, "m_OnNoUseItemMoveScreen": true, "m_NoUseItemMoveScreenNo": 200)", 200},
    {"OnlyMovesAfterItsEvent", "UseItemButton",
     R"("m_ItemNo": 3, "m_OnMoveScreenEvent": true, "m_MoveScreenEventNo": 20, "m_MoveScreenEventScreenNo": 200)", 200},
    {"RefusesAnotherItem", "UseKeyButton", R"("m_ItemKeyNo": 1, "m_UnlockEventNo": 21, "m_UnlockScreenNo": 200)"},
};

class Hotspots : public RoadTest, public testing::WithParamInterface<Case> {};

TEST_P(Hotspots, Tap) {
    const Case& test = GetParam();
    Begin();
    SaveEvent(20);
    // This order gives the bar of the table's default, honey first and tin second.
    GetAgainItem(kHoney);
    GetAgainItem(kTin);
    ItemState(kHoney) = Const::ItemInfo::SELECT_ITEM;

    NodeRef hotspot = Make(test.className, Json::parse(fmt::format("{{{}}}", test.fields)));
    // Send reaches the component even if the image takes no taps, so a hotspot that is switched
    // off has to be respected here.
    if (hotspot->Get<Image>()->takesTaps) hotspot->Send("On" + test.className);
    player->Settle();

    EXPECT_EQ(App::nowScreenNo, test.screen);
    EXPECT_EQ(Bar(), test.bar);
    EXPECT_EQ(IsEventSet(21), test.setsEvent21);
    // A move, even one with a delay such as PutsAndMovesOn, has to release the lock by the time
    // all has settled.
    EXPECT_FALSE(App::onMoveLock);
}

// Class and row name together form the test's name, for example ScreenButtonLastEventRuleWins, and
// have to be unique as a pair.
INSTANTIATE_TEST_SUITE_P(, Hotspots, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.className + test.param.name; });

using MessageHotspot = RoadTest;

TEST_F(MessageHotspot, RestsForItsInterval) {
    Begin();
    NodeRef hotspot =
        Make("SendMessageButton", {{"m_OnRoomController", true}, {"m_SendMessage", "InitRoom"}, {"m_IntervalTime", 2}});
    // Taps fall at 0, 1.1 and 2.2 s. With a rest of 2 s the second is swallowed and the third goes
    // through, which makes two messages.
    for (int tap = 0; tap < 3; ++tap) {
        hotspot->Send("OnSendMessageButton");
        player->Seconds(1.1f);
    }
    // Entering counted as one visit, and so does each message.
    EXPECT_EQ(kVisitsKey.LoadInt(0, 0, 99), 3);
}

TEST_F(MessageHotspot, RestsAndDelaysEndThoughAHintHidTheScreenMeanwhile) {
    Begin();
    NodeRef message =
        Make("SendMessageButton", {{"m_OnRoomController", true}, {"m_SendMessage", "InitRoom"}, {"m_IntervalTime", 2}});
    NodeRef pickUp = Make("GetItemButton", {{"m_OnDelayEnable", true}, {"m_OnDelayEnableTime", 2}});
    message->Send("OnSendMessageButton");
    for (NodeRef hotspot : {message, pickUp}) {
        // Hiding and showing again stands for the hint that covers the screen while the rest and
        // the delay are both running.
        hotspot->Hide();
        hotspot->Show();
    }
    // Showing the node again must not cut the delay of 2 s short.
    EXPECT_FALSE(pickUp->Get<Image>()->takesTaps);
    player->Settle();
    EXPECT_TRUE(pickUp->Get<Image>()->takesTaps);
    message->Send("OnSendMessageButton");
    // One visit for entering and one for each message. Had the rest not ended, the second message
    // would be lost and the count would stay at 2.
    EXPECT_EQ(kVisitsKey.LoadInt(0, 0, 99), 3);
}

}  // namespace
}  // namespace doors
