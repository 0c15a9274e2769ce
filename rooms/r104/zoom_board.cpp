#include "core/inventory/zoom_board.h"

#include "core/core.h"
#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

// The gourd gives up its memo, the war fan its cord, and the cord is tied to the hook.
class ZoomItemCameraBoardR104 : public ZoomItemCameraBoard {
public:
    void CombineHimoAndHook() { CombineProc(kHook, kCord, kHookAndCord, kCordTied); }

private:
    void ItemButtonProc() override {
        if (m_ItemNo == kGourd) {
            Become(kOpenGourd, kGourdOpened, "PlayOpenCorkSound");
        } else if (m_ItemNo == kOpenGourd) {
            Become(kRolledMemo, kMemoPulledOut);
        } else if (m_ItemNo == kRolledMemo) {
            Become(kMemo, kMemoUnfolded, "PlayOpenMemoSound");
        } else if (m_ItemNo == kFan && Once(kPressesSolved)) {
            Become(kCord, kCordTaken, "PlayGetItemSound");
        } else if (m_ItemNo == kFan) {
            GetItemHimoFromGunpaiUchiwa();
        } else if ((m_ItemNo == kHook && IsItemSelected(kCord)) || (m_ItemNo == kCord && IsItemSelected(kHook))) {
            CombineHimoAndHook();
        }
    }

    void Become(int itemNo, int eventNo, std::string_view sound = {}) {
        SaveEvent(eventNo);
        if (!sound.empty()) PlaySound(sound);
        ChangeItemProc({m_ItemNo, itemNo});
    }

    // The fan is still needed as a clue, so it stays in the bar without its cord.
    void GetItemHimoFromGunpaiUchiwa() {
        SaveEvent(kCordTaken);
        SendTo(tag::kItemController, "ChangeItem", ChangeItemInfo{kFan, kBareFan});
        SendTo(tag::kItemController, "DeleteZoomItem");
        GetItem(kCord);
        GetNode().Destroy();
    }
};
DOORS_COMPONENT(ZoomItemCameraBoardR104, BASE(ZoomItemCameraBoard), OPERATIONS(CombineHimoAndHook));

}  // namespace doors
