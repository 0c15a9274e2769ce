/*
 * Runs the close-up boards: the menu goes when a board starts and comes back in Close, which the
 * close button leads to. For a model, DispItem has the room's ItemController make it under the
 * item holder, and ShowModel picks it up from there. Update keeps the tap icon in step with the
 * selection, and OnItemButton hands taps to the room's ItemButtonProc. The camera group and its
 * frame outlive the board, so a board must undo its tint before it goes.
 */
#include "core/inventory/zoom_board.h"

#include "core/core.h"
#include "core/flow/gameplay_controller.h"
#include "core/inventory/item_controller.h"
#include "engine/canvas/canvas.h"

namespace doors {

DOORS_COMPONENT(ZoomBoard, FIELDS(m_CloseImageObj), OPERATIONS(OnCloseButton));
DOORS_COMPONENT(ZoomItemCameraBoard, BASE(ZoomBoard), OPERATIONS(DispItem, OnItemButton, PutBackFrame));

// The one item that can be looked at more closely still.
constexpr int kR102ZoomableItem = 17;

void ZoomBoard::Start() { SendToUI("UnDispMenuButtonForZoomBoard"); }

void ZoomBoard::OnCloseButton() {
    PressToClose(m_CloseImageObj ? m_CloseImageObj : Find("CloseButton/Image"), [this] { Close(); });
}

void ZoomBoard::Close() { SendToUI("DispMenuButtonForZoomBoard"); }

// ZOOM_ITEM marks the new item as the one on show; Close looks for that state and turns it back to
// GET_ITEM.
void ZoomItemBoardBase::ChangeItemDonotDeleteProc(ChangeItemInfo info) {
    m_ItemNo = info.afterItemNo;
    ReplaceItem(info, Const::ItemInfo::ZOOM_ITEM);
}

void ZoomItemBoardBase::Combine(int item1, int item2, int combineItem) {
    DeleteItem(item1);
    DeleteItem(item2);
    GetItem(combineItem);
    // Destroy bypasses Close, so this board does not bring the menu back while the next one opens.
    GetNode().Destroy();
}

void ZoomItemBoardBase::Close() {
    auto zoomed = std::ranges::find(App::itemInfo, Const::ItemInfo::ZOOM_ITEM);
    if (zoomed != App::itemInfo.end()) {
        *zoomed = Const::ItemInfo::GET_ITEM;
        App::SaveItemInfoProc();
    }
    DeselectItems();
    ZoomBoard::Close();
}

void ZoomItemCameraBoard::OnCreate() {
    m_ItemCameraGrpObj = GameplayController::Instance()->ItemCameraGroup();
    m_ItemCameraGrpObj->Show();
    m_ItemWakuCanvasObj = m_ItemCameraGrpObj->Find("ItemWakuCanvas");
    m_ItemWakuCanvasObj->Show();
    m_CloseButtonObj = Find("CloseButton");
    if (App::onAspect919) m_CloseButtonObj->SetPosition({0, -290, 0});
    m_ZoomIconImageObj = Find("ZooomIconImage");
    m_TapIconImageObj = GetNode().TryFind("TapIconImage");
}

void ZoomItemCameraBoard::DispItem(ZoomItemInfo info) {
    m_ItemNo = info.itemNo;
    m_ZoomType = info.zoomType;
    ShowModel();
    SetDispZoomIconImage();
    m_CloseButtonObj->Show();
    InitItemProc();
}

void ZoomItemCameraBoard::ShowModel() {
    NodeRef holder = GameplayController::Instance()->ItemHolder();
    holder->DestroyChildren();
    SendTo(tag::kItemController, "DispZoomItem", m_ItemNo);
    std::vector<NodeRef> models = holder->Children();
    m_ItemObj = models.empty() ? NodeRef() : models.back();
    SetDispTapIconImage();
}

void ZoomItemCameraBoard::SetDispZoomIconImage() {
    m_ZoomIconImageObj->SetActive(App::gameStage == Const::STAGE::ROOM102 && m_ItemNo == kR102ZoomableItem);
}

void ZoomItemCameraBoard::SetDispTapIconImage() {
    m_Tapped = false;
    Update();
}

bool ZoomItemCameraBoard::AsksForTap() const {
    Ref<ItemController> items = ItemController::OfRoom();
    const std::optional<int> selected = SelectedItem();
    return items->AnswersTap(m_ItemNo) || (selected && items->JoinsWith(m_ItemNo, *selected));
}

// The partner may be selected at any time while the board is open.
void ZoomItemCameraBoard::Update() {
    if (!m_TapIconImageObj) return;
    const bool shown = !m_Tapped && AsksForTap();
    if (m_TapIconImageObj->IsActiveSelf() != shown) m_TapIconImageObj->SetActive(shown);
}

void ZoomItemCameraBoard::OnItemButton() {
    if (App::onMoveLock || m_OnButton) return;
    // Set before the reaction: if that calls ChangeItemProc, ShowModel clears m_Tapped for the new
    // model and the icon can show again. Set afterwards, it would hide the icon for an item not
    // yet tapped.
    m_Tapped = true;
    Update();
    m_OnButton = true;
    ItemButtonProc();
    m_OnButton = false;
}

void ZoomItemCameraBoard::ChangeItemProc(ChangeItemInfo info) {
    ChangeItemDonotDeleteProc(info);
    ShowModel();
    m_OnButton = false;
}

void ZoomItemCameraBoard::Close() {
    ZoomItemBoardBase::Close();
    SendTo(tag::kItemController, "DeleteZoomItem");
    m_ItemCameraGrpObj->Hide();
    // PutBackFrame follows this, so a tint made in CloseBoardProc is undone too.
    CloseBoardProc();
    PutBackFrame();
}

Color ZoomItemCameraBoard::TintFrame(Color color) {
    Ref<Image> frame = m_ItemWakuCanvasObj->Find("BG_waku/BG")->Get<Image>();
    Color found = frame->color;
    // The first tint alone records the colour: a white frame tinted red and then blue goes back to
    // white, although the second call returns red.
    if (!m_UntintedFrame) m_UntintedFrame = found;
    frame->color = color;
    return found;
}

void ZoomItemCameraBoard::PutBackFrame() {
    if (!m_UntintedFrame || !m_ItemWakuCanvasObj) return;
    if (NodeRef frame = m_ItemWakuCanvasObj->TryFind("BG_waku/BG")) frame->Get<Image>()->color = *m_UntintedFrame;
    // Emptied so that a later call does nothing. A replaced board reaches OnDestroy when the next
    // one may already have tinted the frame, and must not undo that.
    m_UntintedFrame.reset();
}

}  // namespace doors
