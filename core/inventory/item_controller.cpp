/*
 * Keeps the items held, the cells of the bar and the zoom view in step. The slots in App::itemTBL
 * and the states behind ItemState are the record, and the cells are built from the slots. A gained
 * item goes through GetItemProc, which saves its state, gives it a slot and a cell, and sets the
 * arrows. A lost one goes through Remove, which saves the state and then tells the cells. The zoom
 * board is made here and asks by message for its model.
 */
#include "core/inventory/item_controller.h"

#include "core/core.h"
#include "core/flow/gameplay_controller.h"
#include "core/room/pos_data.h"
#include "core/state/progress.h"

namespace doors {

DOORS_COMPONENT(ItemController,
                FIELDS(m_ItemPrefab, m_ItemImageSprite, m_StudioMorvelLogoMarkSprite, m_ItemCellPrefab,
                       m_ZoomItemCameraBoardPrefab, m_ItemAnswersTap, m_JoinedItems, m_JoiningItems),
                OPERATIONS(InitItemProc, SetActiveItemSlot, DispItemCellForScreenShot, UnDispItemCellForScreenShot,
                           GetItem, GetItemSoundNashi, GetAgainItem, PutItem, PutItem2, DeleteItem, ChangeItem,
                           SetItemField, DispZoomItemBoard, DispZoomItem, DeleteZoomItem));

namespace {

struct BarLayout {
    float width, widthWithArrows, arrowX;
    int itemsThatFit;
};

constexpr float kBarHeight = 110;

BarLayout Bar() {
    return ByShape<BarLayout>({.on34 = BarLayout{800, 800, 410, 7},
                               .on4159 = BarLayout{730, 730, 380, 6},
                               .on23 = BarLayout{686, 686, 358, 6},
                               .other = {600, 580, 305, 5}});
}

// A table may be shorter than the item numbers: a number outside it gives T(), which the callers
// test for as none.
template <class T>
T EntryOrNone(const std::vector<T>& table, int itemNo) {
    return itemNo >= 0 && itemNo < std::ssize(table) ? table[itemNo] : T();
}

// Only a damaged save names an item beyond the room's tables.
void DropUnknownItems() {
    const int known = std::ssize(PosData::OfRoom()->GetItemSizeData().Rows());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        int& item = App::itemTBL[slot];
        if (item == kEmptySlot || item < known) continue;
        LogDamagedValue(GetPlayerPrefsKey().GetItemKey(slot));
        // item refers into the table, so the exchange empties the slot and still yields the old
        // number, whose state becomes NO_ITEM.
        ItemState(std::exchange(item, kEmptySlot)) = Const::ItemInfo::NO_ITEM;
        App::SaveItemTBLProc(slot);
    }
}

}  // namespace

Ref<ItemController> ItemController::OfRoom() { return FindTagged(tag::kItemController)->Get<ItemController>(); }

void ItemController::OnCreate() {
    m_GrpItemSlotObj = InterfaceObject("GameUIObj/GameUIItemCanvas/ItemObj");
    m_ArrowObj = m_GrpItemSlotObj->Find("ArrowObj");
    m_ItemScrollViewRT = m_GrpItemSlotObj->Find("ScrollView");
    m_ItemCellContentObj = m_ItemScrollViewRT->Find("Content");
    m_ItemCameraGrpItemObj = GameplayController::Instance()->ItemHolder();
    SetActiveItemSlot(true);
}

// The bar outlives the room, and its cells would keep the room's pictures in memory.
void ItemController::OnDestroy() {
    if (m_ItemCellContentObj) m_ItemCellContentObj->DestroyChildren();
}

// Unknown items go first, or cells would be made for them. The old cells go before new ones are
// added, so that a second call does not double the bar. SetDispArrow comes last because
// SetScrollView has hidden the arrows.
void ItemController::InitItemProc() {
    DropUnknownItems();
    SetActiveItemSlot(true);
    SetScrollView();
    m_ItemCellContentObj->DestroyChildren();
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (App::itemTBL[slot] != kEmptySlot) DispItemCell(slot);
    SetDispArrow();
}

void ItemController::SetScrollView() {
    m_ArrowObj->Find("Robj")->SetPosition({Bar().arrowX, 0, 0});
    m_ArrowObj->Find("Lobj")->SetPosition({-Bar().arrowX, 0, 0});
    SetActiveArrowObj(false);
}

void ItemController::SetActiveArrowObj(bool active) {
    m_ArrowObj->SetActive(active);
    m_ItemScrollViewRT->size = {active ? Bar().widthWithArrows : Bar().width, kBarHeight};
}

void ItemController::SetDispArrow() {
    // Slots are counted, not cells. On the shape "other", 5 held items leave the view 600 wide
    // without arrows; a sixth shows them and narrows it to 580.
    SetActiveArrowObj(kSlotCount - std::ranges::count(App::itemTBL, kEmptySlot) > Bar().itemsThatFit);
}

void ItemController::SetCellsActive(bool active) {
    for (NodeRef cell : m_ItemCellContentObj->Children()) cell->SetActive(active);
}

void ItemController::AddCell(const Template& cell, int slot) {
    Instantiate(cell, m_ItemCellContentObj)->Send("SetItemNo", Checked(App::itemTBL, slot, "slot"));
}

PictureRef ItemController::GetItemImageProc(int itemNo) {
    PictureRef picture = EntryOrNone(m_ItemImageSprite, itemNo);
    return picture ? picture : m_StudioMorvelLogoMarkSprite;
}

void ItemController::GetItem(int itemNo) {
    PlayGetItemSound();
    GetItemSoundNashi(itemNo);
}

void ItemController::GetItemSoundNashi(int itemNo) {
    GetItemProc(itemNo);
    DispZoomItemBoard({itemNo, Const::ZoomItemType::GET_ITEM});
}

void ItemController::PlayGetItemSound() { PlayOwnSound(Get<AudioSource>()); }

// The state is saved before a slot is sought, so an item that finds the table full is still marked
// held, but has no cell.
void ItemController::GetItemProc(int itemNo) {
    ItemState(itemNo) = Const::ItemInfo::GET_ITEM;
    App::SaveItemInfoProc();
    SetItemTBL(itemNo);
    SetDispArrow();
}

void ItemController::SetItemTBL(int itemNo) {
    if (std::optional<int> slot = AppendToSlots(itemNo)) SetItemField(*slot);
}

void ItemController::SetItemField(int slot) {
    DispItemCell(slot);
    WriteSlots();
}

void ItemController::Remove(int itemNo, int state) {
    ItemState(itemNo) = state;
    App::SaveItemInfoProc();
    DeleteItemField(itemNo);
}

void ItemController::DeleteItemField(int itemNo) {
    SendToAll(tag::kItemCell, "DeleteItem", itemNo);
    SetDispArrow();
}

void ItemController::ChangeItem(ChangeItemInfo info) {
    ReplaceItem(info, Const::ItemInfo::GET_ITEM);
    DeselectItems();
}

void ItemController::DispZoomItemBoard(ZoomItemInfo info) {
    // The old board must go first: this call hides the camera group, which a new
    // ZoomItemCameraBoard shows when it is made.
    CheckDeleteZoomBoard();
    InstantiateAtOrigin(m_ZoomItemCameraBoardPrefab, InterfaceObject("ItemCanvas"))->Send("DispItem", info);
}

void ItemController::CheckDeleteZoomBoard() {
    GameplayController::Instance()->ItemCameraGroup()->Hide();
    // SendOptional, since PutBackFrame belongs to ZoomItemCameraBoard, and a board built on
    // ZoomItemBoardBase alone has none.
    if (NodeRef board = TryFindTagged(tag::kZoomItemBoard)) {
        // A board's end comes at the end of the frame, after the next board has looked at the frame.
        board->SendOptional("PutBackFrame");
        board->Destroy();
    }
}

bool ItemController::AnswersTap(int itemNo) const {
    return itemNo >= 0 && itemNo < std::ssize(m_ItemAnswersTap) && m_ItemAnswersTap[itemNo];
}

// Pairs go by index, and entries past the end of the shorter list are ignored. Order counts: with
// 3 in m_JoinedItems and 5 beside it in m_JoiningItems, (3, 5) joins, but (5, 3) needs a pair of
// its own.
bool ItemController::JoinsWith(int itemNo, int selectedNo) const {
    for (size_t i = 0; i < m_JoinedItems.size() && i < m_JoiningItems.size(); ++i)
        if (m_JoinedItems[i] == itemNo && m_JoiningItems[i] == selectedNo) return true;
    return false;
}

// ZoomItemCameraBoard::ShowModel takes the last child of the holder as the model, so an override
// must put its model there, after anything else it adds.
void ItemController::DispZoomItem(int itemNo) {
    Template model = EntryOrNone(m_ItemPrefab, itemNo);
    if (!model) return;
    m_ItemObj = Instantiate(model, m_ItemCameraGrpItemObj);
    PosData::OfRoom()->PoseItem(m_ItemObj, itemNo);
}

void ItemController::DeleteZoomItem() {
    if (m_ItemObj) m_ItemObj->Destroy();
}

}  // namespace doors
