// What the items do in the close view: the right half of the memo opens, the halves join, and the bookmark turns over.
// The view is shown on the room's own ground.
#include "core/core.h"
#include "core/inventory/zoom_board.h"
#include "rooms/r118/names.h"

namespace doors {

using namespace r118;

namespace {

constexpr float kBookmarkTurnTime = 0.2f;

}  // namespace

class ZoomItemCameraBoardR118 : public ZoomItemCameraBoard {
public:
    Color m_NewBGColor = Color::Bytes(244, 232, 214);

    void CombineMemo() { CombineProc(kMemoLeft, kMemoRightOpen, kMemoWhole, kMemoJoined); }

private:
    void InitItemProc() override { TintFrame(m_NewBGColor); }

    void ItemButtonProc() override {
        if (m_Turning) return;
        if ((m_ItemNo == kMemoLeft && IsItemSelected(kMemoRightOpen)) ||
            (m_ItemNo == kMemoRightOpen && IsItemSelected(kMemoLeft))) {
            CombineMemo();
        } else if (m_ItemNo == kMemoRight) {
            SaveEvent(kMemoOpened);
            PlaySound("PlayOpenMemoSound");
            ChangeItemProc({kMemoRight, kMemoRightOpen});
        } else if (m_ItemNo == kBookmark) {
            m_Turning = true;
            Animate(m_ItemObj->Find("r118_item_shiori")).TurnBy({0, 180, 0}, kBookmarkTurnTime).Then(this, [this] {
                m_Turning = false;
                SaveEvent(kBookmarkTurned);
                ChangeItemProc({kBookmark, kBookmarkTurnedOver});
            });
        }
    }
    bool IsBusy() const override { return m_Turning; }

    bool m_Turning = false;
};
DOORS_COMPONENT(ZoomItemCameraBoardR118, BASE(ZoomItemCameraBoard), FIELDS(m_NewBGColor), OPERATIONS(CombineMemo));

}  // namespace doors
