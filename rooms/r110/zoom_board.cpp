#include "core/inventory/zoom_board.h"

#include "core/core.h"
#include "rooms/r110/names.h"

namespace doors::r110 {

namespace {

constexpr Vec3 kHalfTurn{0, 180, 0};
constexpr float kTurnTime = 0.2f;

}  // namespace

// The fan turns over once, to the side that the fox's clue is on; the book lets its bookmark fall; the bookmark
// turns on every tap; the memo unfolds.
class ZoomItemCameraBoardR110 : public ZoomItemCameraBoard {
public:
    // Where the turned fan stands when tapped, close enough to read.
    Pose m_UchiwaZoomPose;

private:
    void ItemButtonProc() override {
        switch (m_ItemNo) {
            case kFanTurnedOver: ScaleUpUchiwa(); break;
            case kFan: TurnUchiwa(); break;
            case kBook: GetItemShiori(); break;
            case kMemo:
                SaveEvent(kMemoOpened);
                PlaySound("PlayOpenMemoSound");
                ChangeItemProc({kMemo, kMemoOpen});
                break;
            case kBookmark: TurnShiori(); break;
            default: break;
        }
    }

    NodeRef Model() {
        if (!m_ItemObj) {
            std::vector<NodeRef> shown = m_ItemCameraGrpObj->Find("itemObj")->Children();
            if (!shown.empty()) m_ItemObj = shown.back();
        }
        return m_ItemObj;
    }

    void ScaleUpUchiwa() { m_UchiwaZoomPose.ApplyTo(Model()); }

    void TurnUchiwa() {
        if (m_OnTurnUchiwa) return;
        m_OnTurnUchiwa = true;
        PlaySound("PlayOpenMemoSound");
        if (!m_UchiwaObj) m_UchiwaObj = Model()->Find("r110_item_uchiwa");
        Animate(m_UchiwaObj).TurnBy(kHalfTurn, kTurnTime).Then(this, [this] {
            SaveEvent(kFanTurned);
            ChangeItemProc({kFan, kFanTurnedOver});
        });
    }

    // The book stays on the board as it was; the bookmark gets a board of its own.
    void GetItemShiori() {
        if (Once(kBookmarkOut)) return;
        SaveEvent(kBookmarkOut);
        ReplaceItem({kBook, kBookWithoutBookmark}, Const::ItemInfo::GET_ITEM);
        GetItem(kBookmark);
    }

    void TurnShiori() {
        SaveEvent(kBookmarkTurned);
        PlaySound("PlayOpenMemoSound");
        if (!m_ShioriObj) m_ShioriObj = Model()->Find("r110_item_shiori");
        Animate(m_ShioriObj).TurnBy(kHalfTurn, kTurnTime);
    }

    NodeRef m_UchiwaObj, m_ShioriObj;
    bool m_OnTurnUchiwa = false;
};
DOORS_COMPONENT(ZoomItemCameraBoardR110, BASE(ZoomItemCameraBoard), FIELDS(m_UchiwaZoomPose));

}  // namespace doors::r110
