#include "core/core.h"
#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "rooms/r103/names.h"

namespace doors {

using namespace r103;

// The heap of pumpkins is shown as one item, and enters the bar as four.
class ItemControllerR103 : public ItemController {
    void GetItem(int itemNo) override {
        if (itemNo != kPumpkins) return ItemController::GetItem(itemNo);
        PlayGetItemSound();
        GetItemPumpkinGroupProc();
        DispZoomItemBoard({itemNo, Const::ZoomItemType::GET_ITEM});
    }
    void GetItemPumpkinGroupProc() {
        ItemState(kPumpkins) = Const::ItemInfo::GET_ITEM;
        for (int pumpkin = kPumpkin1; pumpkin <= kPumpkin4; ++pumpkin) GetItemProc(pumpkin);
    }
};
DOORS_COMPONENT(ItemControllerR103, BASE(ItemController));

// A tap uncorks the milk, though not on the board that shows it being picked up, and unfolds the memo.
class ZoomItemCameraBoardR103 : public ZoomItemCameraBoard {
    // Now and then the cork stirs, as if it would come out at a touch.
    void InitItemProc() override {
        if (m_ItemNo != kCorkedMilk || m_ZoomType != Const::ZoomItemType::ZOOM_ITEM || !m_ItemObj) return;
        Animate cork(m_ItemObj->Find("Cork"));
        Sequence()
            .Pause(0.9f)
            .Append(cork.PunchPosition({0, 0.008f, 0}, 0.45f, 2))
            .Join(cork.PunchRotation({0, 0, 12}, 0.45f, 2))
            .Loop();
    }
    void ItemButtonProc() override {
        if (m_ItemNo == kCorkedMilk && m_ZoomType == Const::ZoomItemType::ZOOM_ITEM)
            Open(kOpenMilk, kMilkUncorked, "PlayOpenCorkSound");
        else if (m_ItemNo == kFoldedMemo)
            Open(kOpenMemo, kMemoOpened, "PlayOpenMemoSound");
    }
    void Open(Item opened, Event event, std::string_view sound) {
        SaveEvent(event);
        PlaySound(sound);
        ChangeItemProc({m_ItemNo, opened});
    }
};
DOORS_COMPONENT(ZoomItemCameraBoardR103, BASE(ZoomItemCameraBoard));

}  // namespace doors
