// What the cafe's items do in the zoom view.
#include "core/inventory/zoom_board.h"

#include "core/core.h"
#include "rooms/r102/names.h"

namespace doors {

using namespace r102;

// Gives four items an action in the zoom view; tapping any other item does nothing, as the switch
// has no default.
class ZoomItemCameraBoardR102 : public ZoomItemCameraBoard {
    void ItemButtonProc() override {
        switch (m_ItemNo) {
            case kFoldedMemo: return OpenMemo();
            case kBeans: return OpenCoffeeMameCan();
            case kScratchCard: return KezuruScratchCard();
            case kScratchedCard: return ZoomScratchCard();
        }
    }

    void OpenMemo() {
        SaveEvent(kMemo2Opened);
        PlaySound("PlayOpenMemoSound");
        ChangeItemProc({kFoldedMemo, kMemo2});
    }

    void KezuruScratchCard() {
        // Scratching needs any one of the five coins selected, and works once. The coin is not
        // used up here.
        if (Once(kCardScratched) ||
            std::ranges::none_of(std::array{kCoin1, kCoin2, kCoin3, kCoin4, kCoin5}, IsItemSelected))
            return;
        SaveEvent(kCardScratched);
        PlaySound("PlayScratchSound");
        ChangeItemProc({kScratchCard, kScratchedCard});
        // The icon invites the tap that leads to ZoomScratchCard, which hides it again.
        m_ZoomIconImageObj->Show();
    }

    void ZoomScratchCard() {
        if (!m_ItemObj) return;
        At({0.0016f, 0.292f, 0.158f}, {26.168f, 0, 0}).ApplyTo(m_ItemObj);
        m_ItemWakuCanvasObj->Hide();
        m_ZoomIconImageObj->Hide();
    }

    void OpenCoffeeMameCan() {
        if (m_OnOpenCoffeeCan || !m_ItemObj) return;
        // Set before the motion starts, so a second tap cannot run it again over itself. It is
        // never cleared here, so a board opens the can only once.
        m_OnOpenCoffeeCan = true;
        PlaySound("PlaySetPictureSideButtonSound");

        constexpr float kSeconds = 0.3f;
        Animate can(m_ItemObj), lid(m_ItemObj->Find("r102_item_coffee_mame_futa"));
        // Can and lid get the same 0.3 seconds and are joined, so that turning, moving and lifting
        // the lid read as one gesture.
        Sequence()
            .Append(can.TurnToWorld({2.949f, -0.358f, 0.248f}, kSeconds))
            .Join(can.MoveTo({0, 0.1275f, 0.096f}, kSeconds))
            .Join(lid.MoveTo({0, 0.149f, -0.172f}, kSeconds))
            .Join(lid.TurnToWorld({-54.926f, 0.115f, 0.312f}, kSeconds));
    }

    bool m_OnOpenCoffeeCan = false;
};
DOORS_COMPONENT(ZoomItemCameraBoardR102, BASE(ZoomItemCameraBoard));

}  // namespace doors
