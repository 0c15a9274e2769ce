/*
 * Checks the item bar, the zoom boards and what is saved about both. Tests put items into the bar
 * directly, then tap cells: a first tap selects an item, and a tap on the selected one zooms it.
 * Results are read from the bar's nodes, from the item states and from the store, where slots and
 * states are kept separately and must agree. Later tests cover picked-up objects in the room, flat
 * boards, the bar's arrows and the menu under a board.
 */
#include "core/flow/gameplay_controller.h"
#include "engine/content/loader.h"
#include "support/road_test.h"

namespace doors {
namespace {

using namespace road;
using State = Const::ItemInfo;

class Inventory : public RoadTest {
protected:
    void Hold(std::initializer_list<int> items) {
        for (int item : items) GetAgainItem(item);
        player->Settle();
    }
    // Slots are numbered from 1 in the store, and one without an item reads as null.
    Json SavedSlots(int count) const {
        Json slots;
        for (int slot = 1; slot <= count; ++slot) slots.push_back(player->Get(fmt::format("Item{}R122", slot)));
        return slots;
    }
    static size_t ModelCount() { return GameplayController::Instance()->ItemHolder()->Children().size(); }
    // Whether the cell at that place in the bar shows its ring.
    static bool ShowsRing(size_t index) {
        NodeRef cell = FindTagged(tag::kItemContent)->Children().at(index);
        return cell->Find("FrameImage/FrameWakuImage")->Get<Image>()->color.a > 0;
    }
    // Colour of the disc behind the item, which differs between a held and a selected one.
    static Color Disc(size_t index) {
        return FindTagged(tag::kItemContent)->Children().at(index)->Find("FrameImage")->Get<Image>()->color;
    }
};

TEST_F(Inventory, AGapStaysUntilTheNextItemComes) {
    Begin();
    Hold({kTin, kHoney, kBlade});
    PutItem(kHoney);
    // Putting the honey away empties slot 2 but moves nothing. The blade advances from slot 3 to 2
    // when the key arrives, so the key lands in slot 3 and the second cell answers for the blade.
    EXPECT_EQ(SavedSlots(4), Json({kTin, nullptr, kBlade, nullptr}));
    Hold({kKey});
    EXPECT_EQ(SavedSlots(4), Json({kTin, kBlade, kKey, nullptr}));
    TapCell(1);
    EXPECT_EQ(SelectedItem(), kBlade);
}

TEST_F(Inventory, OneItemIsSelectedAndOneZoomedAtATime) {
    Begin();
    Hold({kHoney, kBlade});
    // A held item must not look selected: neither its ring nor its disc's colour shows.
    EXPECT_FALSE(ShowsRing(0) || ShowsRing(1));
    EXPECT_EQ(Disc(0), Disc(1));
    const Color held = Disc(0);
    TapCell(0);
    TapCell(1);
    EXPECT_EQ(ItemState(kHoney), State::GET_ITEM);
    EXPECT_TRUE(!ShowsRing(0) && ShowsRing(1));
    EXPECT_EQ(Disc(0), held);
    EXPECT_NE(Disc(1), held);
    TapCell(1);
    // The blade was selected and then zoomed. This tap selects the honey, while the blade's board
    // stays open.
    TapCell(0);
    // One digit per item, counted from item 0: the honey, item 3, is selected (2) and the blade,
    // item 4, is zoomed (5).
    EXPECT_EQ(player->Get("ItemInfoR122"), "00025" + std::string(25, '0'));
    EXPECT_FALSE(player->CanTap("RightButton"));

    // The second tap on the honey zooms it. Its board and model replace those of the blade, which
    // goes back to being held.
    TapCell(0);
    EXPECT_EQ(ItemState(kBlade), State::GET_ITEM);
    EXPECT_EQ(FindAllTagged(tag::kZoomItemBoard).size(), 1u);
    EXPECT_EQ(ModelCount(), 1u);

    TapCell(1);
    Taps({"CloseButton"});
    // Closing the board also ends the selection, so both items are merely held (1).
    EXPECT_EQ(player->Get("ItemInfoR122"), "00011" + std::string(25, '0'));
    EXPECT_TRUE(player->CanTap("RightButton"));

    // While a move is locked, the bar ignores taps too.
    App::onMoveLock = true;
    TapCell(0);
    EXPECT_FALSE(SelectedItem());
}

TEST_F(Inventory, ATintedFrameGetsItsColourBackHoweverItsBoardEnds) {
    Begin();
    Hold({kHoney, kBlade});
    const Color untinted = ZoomFrameColor();
    TapCell(0);
    TapCell(0);
    EXPECT_NE(ZoomFrameColor(), untinted);
    Taps({"CloseButton"});
    EXPECT_EQ(ZoomFrameColor(), untinted);

    // The blade's board takes the honey's place with no close step, and must find the frame as it was.
    TapCell(0);
    TapCell(0);
    TapCell(1);
    TapCell(1);
    player->Settle();
    // The blade tints the frame as well. Had its board taken the honey's tint for the original
    // colour, closing would bring back that tint and the last check would fail.
    EXPECT_NE(ZoomFrameColor(), untinted);
    Taps({"CloseButton"});
    EXPECT_EQ(ZoomFrameColor(), untinted);
}

// The finger shows on what does something when tapped alone, and goes once it has been tapped.
TEST_F(Inventory, TheTapSignShowsOnAnItemThatAnswersATap) {
    Begin();
    Hold({kTin, kHoney});
    // Looks the board up anew at each call, since zooming another item replaces it.
    auto sign = [] { return FindTagged(tag::kZoomItemBoard)->Find("TapIconImage")->IsActive(); };
    TapCell(1);
    TapCell(1);
    EXPECT_FALSE(sign());
    TapCell(0);
    TapCell(0);
    player->Settle();
    EXPECT_TRUE(sign());
    player->TapAndSettle("ItemButton");
    // The tin has opened into the bow, which only joins with the blade: the finger comes back once that is selected.
    EXPECT_EQ(ItemState(kBow), State::ZOOM_ITEM);
    EXPECT_FALSE(sign());
    GetAgainItem(kBlade);
    player->Settle();
    // The bow took the tin's cell 0 and the honey is in cell 1, so the blade is in cell 2.
    TapCell(2);
    player->Settle();
    EXPECT_TRUE(IsItemSelected(kBlade));
    EXPECT_TRUE(sign());
    // Selecting the honey takes the selection from the blade, and the bow has nothing to join with
    // again.
    TapCell(1);
    player->Settle();
    EXPECT_FALSE(sign());
}

TEST_F(Inventory, ATakenItemStaysOutOfTheRoom) {
    Begin();
    TakeTin();
    Resume();
    // A new pick-up for the same item must not put a second tin into the bar.
    Make("GetItemButton", {{"m_ItemNo", kTin}})->Send("OnGetItemButton");
    EXPECT_EQ(Bar(), Items{kTin});
    EXPECT_FALSE(RoomObject("Drawer/Tin")->IsActive());
}

// Some finds never enter the bar as themselves, and a skip button sets events alone: the event of the take says it.
TEST_F(Inventory, WhatIsTakenStaysOutOfTheRoomByItsEventToo) {
    // Starts with the event set but no item on record, so the drawer can learn about the tin from
    // the event alone. The honey shows that other objects are left in place.
    ContinueWith({{kTinTaken}});
    EXPECT_EQ(ItemState(kTin), State::NO_ITEM);
    EXPECT_FALSE(RoomObject("Drawer/Tin")->IsActive());
    EXPECT_TRUE(RoomObject("Honey")->IsActive());
}

TEST_F(Inventory, AnItemWithoutAModelZoomsToAnEmptyView) {
    constexpr int kNoModel = 0;
    Begin();
    GetItem(kTin);
    GetItem(kNoModel);
    player->Settle();
    // The tin's board came first, so a count of 0 also shows that its model was removed.
    EXPECT_EQ(ModelCount(), 0u);
    Taps({"ItemButton", "CloseButton"});
    EXPECT_EQ(Bar(), (Items{kTin, kNoModel}));
}

TEST_F(Inventory, FlatBoardsHideTheMenuUntilTheyAreClosed) {
    auto open = [this](const char* address) {
        // The handle lives until the lambda returns, which keeps the template loaded while it is
        // copied. Settling first lets the load finish.
        LoadHandle load = Content().LoadTemplate(address);
        player->Settle();
        NodeRef board = InstantiateAtOrigin(load.GetTemplate(), InterfaceObject("ItemCanvas"));
        player->Settle();
        return board;
    };
    Begin();
    Hold({kTin});
    for (const char* address : {"CloseUp/Book", "CloseUp/Memo", "CloseUp/Item"}) {
        SCOPED_TRACE(address);
        open(address);
        EXPECT_FALSE(player->CanTap("MenuButton") || player->CanTap("ScreenButton520"));
        Taps({"CloseButton"});
        EXPECT_TRUE(player->CanTap("MenuButton") && player->CanTap("ScreenButton520"));
    }
    EXPECT_EQ(Events(), Json({20}));

    NodeRef board = open("CloseUp/Item");
    board->Send("DispItem", ZoomItemInfo{kTin});
    EXPECT_EQ(board->Find("ItemImage")->size, Vec2(480));
    // The board swaps the tin for the bow, and after closing, the bow is held and not left zoomed.
    board->Send("ChangeItemProc", ChangeItemInfo{kTin, kBow});
    Taps({"CloseButton"});
    EXPECT_EQ(Bar(), Items{kBow});
    EXPECT_EQ(ItemState(kBow), State::GET_ITEM);
}

TEST_F(Inventory, TheArrowsShowOnceTheBarOverflows) {
    // Five items fit on both screens. The sixth, item 0, overflows at 540 wide but not at 640, and
    // deleting it takes the arrow away again.
    for (auto [size, overflows] : {std::pair{glm::ivec2(540, 960), true}, {{640, 960}, false}}) {
        options.size = size;
        Begin();
        Hold({1, 2, 3, 4, 5});
        EXPECT_FALSE(player->CanTap("Lobj"));
        Hold({0});
        EXPECT_EQ(player->CanTap("Lobj"), overflows);
        DeleteItem(0);
        EXPECT_FALSE(player->CanTap("Lobj"));
    }
}

TEST_F(Inventory, AScreenThatArrivesUnderAZoomBoardLeavesTheMenuHidden) {
    Begin();
    // The pick-up opens the zoom board and moves to screen 200 in one tap, so the new screen
    // arrives with the board already open. Its arrival must not bring back the menu that the board
    // hides.
    Make("GetItemButton", {{"m_ItemNo", kTin}, {"m_OnMoveScreen", true}, {"m_MoveScreenNo", 200}})
        ->Send("OnGetItemButton");
    player->Settle();
    EXPECT_FALSE(player->CanTap("HintButton"));
    Taps({"CloseButton"});
    EXPECT_TRUE(player->CanTap("HintButton") && player->CanTap("LeftButton"));
}

}  // namespace
}  // namespace doors
