// The close-ups that are a picture: an item, a book, a memo.
#include "core/core.h"
#include "core/inventory/zoom_board.h"
#include "core/room/pos_data.h"
#include "engine/canvas/canvas.h"
#include "engine/content/loader.h"

namespace doors {

class ZoomItemBoard : public ZoomItemBoardBase {
public:
    Ref<Image> m_ItemImage;

    // Takes only the number from the info and fits the image to it; the picture itself is not
    // chosen here.
    void DispItem(ZoomItemInfo info) {
        m_ItemNo = info.itemNo;
        SetItemSize(m_ItemNo);
    }
    void OnItemButton() {}
    void ChangeItemProc(ChangeItemInfo info) { ChangeItemDonotDeleteProc(info); }
    void CombineProc(int item1, int item2, int combineItem, int eventNo) {
        Combine(item1, item2, combineItem);
        SaveEvent(eventNo);
    }

private:
    // The sizes are those of a built-in PosData.
    void SetItemSize(int itemNo) {
        // The table is made only to be read. The row is a copy, so it outlasts the table, which
        // must go at once or every DispItem would leave another one under the board.
        NodeRef table = Instantiate(Content().BuiltIn("Data/RoomItemSize"), GetNode());
        ItemSizeRow row = table->Get<PosData>()->ItemSize(itemNo);
        table->Destroy();
        m_ItemImage->GetNode().size = {row.zoomsizex, row.zoomsizey};
    }
};
DOORS_COMPONENT(ZoomItemBoard, BASE(ZoomBoard), FIELDS(m_ItemImage),
                OPERATIONS(DispItem, OnItemButton, ChangeItemProc));

// The sound follows the base's start, once for each opened board.
class ZoomBookBoard : public ZoomBoard {
    void Start() override {
        ZoomBoard::Start();
        PlaySound("PlayBookTurnPageSound");
    }
};
DOORS_COMPONENT(ZoomBookBoard, BASE(ZoomBoard));

class ZoomMemoBoard : public ZoomBoard {
public:
    // Recorded when the memo is read.
    bool m_OnEvent = false;
    int m_EventNo = 0;

private:
    void Start() override {
        ZoomBoard::Start();
        PlaySound("PlayOpenMemoSound");
        // Opening counts as reading: the event is saved at the start, without waiting for the
        // board to be closed.
        if (m_OnEvent) SaveEvent(m_EventNo);
    }
};
DOORS_COMPONENT(ZoomMemoBoard, BASE(ZoomBoard), FIELDS(m_OnEvent, m_EventNo));

}  // namespace doors
