/*
 * Shows one held item in the bar and turns taps on it into selection and then a close-up. The
 * selection lives in two places that must agree: the item's saved state, which the rest of the
 * game reads, and the cell's ring and turning disc. Messages about an item reach cells that may
 * hold another, so the methods that delete or change compare numbers first and ignore what is not
 * theirs.
 */
#include "core/inventory/item_cell.h"

#include "core/common/stage_color.h"
#include "core/core.h"
#include "core/inventory/item_controller.h"
#include "core/room/pos_data.h"

namespace doors {

DOORS_COMPONENT(ItemCell, FIELDS(m_FrameWakuImageOnColor, m_FrameImageColor),
                OPERATIONS(SetItemNo, OnItemButton, UnDispFrameImage, UnDispFrameImageFromZoomBoard, DeleteItem,
                           ChangeItemImage, ChangeItemImageOnly, ReplaceItemNo),
                builder.Operation("DeleteItemPointingAtItemNo", &Self::DeleteItem));

namespace {

using State = Const::ItemInfo;

// Only a selected cell shows its ring and its coloured disc: players took either, under a held item, for a selection.
constexpr Color CONST_OFF_COLOR = kWhite.WithAlpha(0), kPlainFrameColor = Color::Bytes(255, 255, 255, 50),
                kSelectedFrameColor = Color::Bytes(169, 205, 191);
constexpr int kR108FramelessItem = 5;

// Gives an item a state that only one can have at a time.
void TakeState(int itemNo, int state) {
    // The former holder falls back to merely held. If item 3 is selected and 5 takes SELECT_ITEM,
    // 3 becomes GET_ITEM before 5 is marked, and both changes are saved together.
    std::ranges::replace(App::itemInfo, state, int{State::GET_ITEM});
    ItemState(itemNo) = state;
    App::SaveItemInfoProc();
}

}  // namespace

void ItemCell::OnCreate() {
    m_ItemImage = Find("ItemImage")->Get<Image>();
    m_FrameImageObj = Find("FrameImage");
    m_FrameWakuImage = Find("FrameImage/FrameWakuImage")->Get<Image>();
    UnDispFrameImage();
}

void ItemCell::FixedUpdate() {
    if (m_OnKaiten) m_FrameImageObj->Turn({0, 0, -2});
}

void ItemCell::SetItemNo(int itemNo) {
    m_ItemNo = itemNo;
    ShowPicture(itemNo);
    // Must be settled before ShowDisc, which reads it.
    m_Frameless = App::gameStage == Const::STAGE::ROOM108 && itemNo == kR108FramelessItem;
    ShowDisc(m_OnKaiten);
}

void ItemCell::ShowPicture(int itemNo) {
    m_ItemImage->picture = ItemController::OfRoom()->GetItemImage(itemNo);
    SetItemSize(m_ItemNo);
}

void ItemCell::SetItemSize(int itemNo) {
    ItemSizeRow row = PosData::OfRoom()->ItemSize(itemNo);
    m_ItemImage->GetNode().size = {row.sizex, row.sizey};
}

void ItemCell::OnItemButton() {
    if (App::onMoveLock) return;
    PlaySound("PlaySystemButtonTapSound");
    // The first tap on a held item selects it, the next one opens the close-up.
    if (ItemState(m_ItemNo) == State::GET_ITEM)
        Select();
    else if (IsItemSelected(m_ItemNo))
        Zoom();
}

void ItemCell::Select() {
    // This reaches every cell, this one too, so it must come before the cell lights its own ring.
    // It clears the looks only; TakeState below moves the state.
    SendToAll(tag::kItemCell, "UnDispFrameImage");
    m_FrameWakuImage->color = ColorOfStage(m_FrameWakuImageOnColor, kWhite);
    m_OnKaiten = true;
    ShowDisc(true);
    TakeState(m_ItemNo, State::SELECT_ITEM);
}

void ItemCell::Zoom() {
    TakeState(m_ItemNo, State::ZOOM_ITEM);
    SendTo(tag::kItemController, "DispZoomItemBoard", ZoomItemInfo{m_ItemNo, Const::ZoomItemType::ZOOM_ITEM});
}

void ItemCell::UnDispFrameImage() {
    m_FrameWakuImage->color = CONST_OFF_COLOR;
    m_OnKaiten = false;
    // Back to upright, so that the next selection does not start from the angle where the last one
    // stopped.
    m_FrameImageObj->SetEuler(Vec3(0));
    ShowDisc(false);
}

void ItemCell::ShowDisc(bool selected) {
    Color color = selected ? ColorOfStage(m_FrameImageColor, kSelectedFrameColor) : kPlainFrameColor;
    // A frameless item shows no disc even when selected; its ring is not affected.
    m_FrameImageObj->Get<Image>()->color = m_Frameless ? kWhite.WithAlpha(0) : color;
}

// Unlike UnDispFrameImage, this also gives up the selection in the saved state.
void ItemCell::UnDispFrameImageFromZoomBoard() {
    if (IsItemSelected(m_ItemNo)) {
        ItemState(m_ItemNo) = State::GET_ITEM;
        App::SaveItemInfoProc();
    }
    UnDispFrameImage();
}

void ItemCell::DeleteItem(int itemNo) {
    if (itemNo != m_ItemNo) return;
    // The slot is emptied and saved before the cell goes; an item without a slot only loses its
    // cell.
    if (std::optional<int> slot = SlotOf(itemNo)) {
        App::itemTBL[*slot] = kEmptySlot;
        App::SaveItemTBLProc(*slot);
    }
    GetNode().Destroy();
}

// Changes number and picture together, but not App::itemTBL. The two methods below each do one
// half.
void ItemCell::ChangeItemImage(ChangeItemInfo info) {
    if (m_ItemNo != info.beforeItemNo) return;
    m_ItemNo = info.afterItemNo;
    ShowPicture(m_ItemNo);
}

void ItemCell::ChangeItemImageOnly(ChangeItemInfo info) {
    // Either number fits, so this works before or after ReplaceItemNo. When 4 becomes 9, a cell
    // that still holds 4 and one that already holds 9 both show the picture of 9.
    if (m_ItemNo == info.beforeItemNo || m_ItemNo == info.afterItemNo) ShowPicture(info.afterItemNo);
}

void ItemCell::ReplaceItemNo(ChangeItemInfo info) {
    if (m_ItemNo == info.beforeItemNo) m_ItemNo = info.afterItemNo;
}

}  // namespace doors
