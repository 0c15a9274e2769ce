// The developer tools as a tester reaches them, by taps.
#include "core/state/progress.h"
#include "support/road_test.h"
#include "tools/playtest/commands.h"

namespace doors {
namespace {

using namespace road;

class DevTools : public RoadTest {
protected:
    // Set in the constructor, before a test launches the game; a test that wants the tools gone
    // sets the flag back before it begins.
    DevTools() { options.settings.debug = true; }

    static std::string Overlay(const std::string& text) {
        return InterfaceObject("DebugUIObj/DebugUICanvas/" + text)->Get<Text>()->text;
    }
    // The areas count as shown when the image of a screen button is not fully transparent. The
    // button is looked up afresh on each call, so after a move it belongs to the new screen.
    static float AreaAlpha() { return FindTagged(tag::kScreenButton)->Get<Image>()->color.a; }
};

TEST_F(DevTools, ASkipReplacesTheProgressWithThatOfTheTable) {
    // Event 8, item 5 and a hint, none of which the table sets by its sixth button. Whatever is
    // left of them afterwards was not cleared.
    options.saved = {{"EventInfoR122", "000000001"}, {"ItemInfoR122", "000001"}, {"HintInfoR122", "01"}};
    ContinueSaved();
    Json answer = RunCommand(*player, "skip 6");

    EXPECT_EQ(answer["ok"], true) << answer["error"];
    EXPECT_EQ(answer["room"], 0);
    // Events 1 to 6; the tin and the honey used up, the bow and the blade held.
    EXPECT_EQ(player->Get("EventInfoR122"), "0111111" + std::string(93, '0'));
    // The place in the string is the item's number, 1 is held and 9 is used up: items 1 and 3 are
    // used up, 2 and 4 held.
    EXPECT_EQ(player->Get("ItemInfoR122"), "09191" + std::string(25, '0'));
    EXPECT_EQ(player->Get("Item1R122"), kBow);
    EXPECT_EQ(player->Get("Item2R122"), kBlade);
    // The hints and the room's own count are deleted and not set to 0, as a new game would find
    // them.
    EXPECT_EQ(player->Get("HintInfoR122"), nullptr);
    EXPECT_FALSE(kVisitsKey.Exists());
    player->Enter(kRoad, Player::Entry::Continue);
    EXPECT_EQ(Bar(), (Items{kBow, kBlade}));
}

TEST_F(DevTools, AButtonWithoutALabelChangesNothing) {
    Begin();
    SettingsStore::Values before = Store().All();
    // 31 does work in room 108, so whether a number is accepted depends on the room. A refusal
    // must come before anything is deleted.
    for (const char* command : {"skip 18", "skip 31", "skip 33"}) EXPECT_EQ(RunCommand(*player, command)["ok"], false);
    EXPECT_EQ(Store().All(), before);
    EXPECT_TRUE(player->CanTap("RightButton"));
}

TEST_F(DevTools, Room108sTogglesChangeOneEventAndStayInTheRoom) {
    // Keys follow App::gameStage, so from the change below on events are written under R108.
    Begin();
    // The test store has no room 108, and its panel needs nothing of the room.
    App::gameStage = Const::STAGE::ROOM108;
    SaveEvent(2);
    player->Skip(31);
    // Event 2 stays beside the new 46: these buttons do not clear the progress first as a skip
    // does. Button 32 then takes 46 away again.
    EXPECT_EQ(Events(), Json({2, 46}));
    EXPECT_EQ(Store().GetString("EventInfoR108")[46], '1');
    EXPECT_TRUE(App::onPlayGame);
    player->Skip(32);
    EXPECT_EQ(Store().GetString("EventInfoR108"), "001" + std::string(97, '0'));
}

TEST_F(DevTools, LoadBringsBackWhatWasSaved) {
    Begin();
    TakeTin();
    // The copy is made with one visit and the tin held. Resume then raises the visits to 2, and
    // another item is picked up, so that the load has something to undo.
    Taps({"CloseButton", "MenuButton", "DebugSaveButton", "CloseButton"});
    Resume();
    Taps({"ScreenButton530", "GetItemButton3", "CloseButton", "MenuButton", "DebugLoadButton"});
    EXPECT_EQ(kVisitsKey.LoadInt(0, 0, 99), 1);

    player->Enter(kRoad, Player::Entry::Continue);
    EXPECT_EQ(Events(), Json({kTinTaken}));
    EXPECT_EQ(Bar(), Items{kTin});
    // The copy is still there after the load and can be loaded again.
    EXPECT_EQ(player->Get("SaveItem1R122"), kTin);
    EXPECT_EQ(player->Get("SaveItemInfoR122"), player->Get("ItemInfoR122"));
}

TEST_F(DevTools, ADamagedCopyLoadsAsFarAsItIsSound) {
    // The x and the 8 are dropped and the valid flags beside them kept. 500 is no item, so the tin
    // is held without a slot and is given one.
    options.saved = {{"SaveEventInfoR122", "0x1"}, {"SaveItemInfoR122", "0108"}, {"SaveItem1R122", 500}};
    Begin();
    Taps({"ScreenButton510", "MenuButton", "DebugLoadButton"});
    player->Enter(kRoad, Player::Entry::Continue);
    EXPECT_EQ(Events(), Json({kTinTaken}));
    EXPECT_EQ(Bar(), Items{kTin});
}

TEST_F(DevTools, TheAreasAndTheOverlayFollowThePlayer) {
    Begin();
    Taps({"MenuButton", "DispButtonAreaButton"});
    EXPECT_GT(AreaAlpha(), 0);
    Taps({"CloseButton", "RightButton"});
    // The screen to the right was loaded after the areas were switched on, so the setting has to
    // reach later screens too.
    EXPECT_GT(AreaAlpha(), 0);
    Taps({"MenuButton", "DispButtonAreaButton"});
    EXPECT_EQ(AreaAlpha(), 0);
    EXPECT_EQ(Overlay("SceneText") + " " + Overlay("DebugScreenText"), "R122 200");
}

TEST_F(DevTools, NoneOfItCanBeReachedWithoutTheDebugFlag) {
    options.settings.debug = false;
    Begin();
    EXPECT_EQ(RunCommand(*player, "skip 2")["ok"], false);
    // The menu is opened first; with it closed the buttons would be out of reach in any case.
    Taps({"MenuButton"});
    for (const char* button : {"TestSkipButton", "DebugSaveButton", "DebugLoadButton", "DispButtonAreaButton"})
        EXPECT_FALSE(player->CanTap(button)) << button;
    EXPECT_FALSE(FindTagged(tag::kCanvasUI)->TryFind("DebugUIObj"));
}

}  // namespace
}  // namespace doors
