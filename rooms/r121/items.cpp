#include "core/core.h"
#include "core/inventory/zoom_board.h"
#include "names.h"

namespace doors {

using namespace r121;

constexpr Color kAmber = Color::Bytes(230, 160, 40), kSky = Color::Bytes(120, 180, 230);

// The tin opens into the key's bow; the bow and the blade, whichever is shown, make the key.
// The honey is shown on an amber ground and the blade on a blue one.
class ZoomItemCameraBoardR121 : public ZoomItemCameraBoard {
    void InitItemProc() override {
        if (m_ItemNo == kHoney) TintFrame(kAmber);
        if (m_ItemNo == kBlade) TintFrame(kSky);
    }
    void ItemButtonProc() override {
        if (m_ItemNo == kTin) {
            SaveEvent(kTinOpened);
            ChangeItemProc({kTin, kBow});
        } else if ((m_ItemNo == kBow && IsItemSelected(kBlade)) || (m_ItemNo == kBlade && IsItemSelected(kBow))) {
            CombineProc(kBow, kBlade, kKey, kKeyMade);
        }
    }
};
DOORS_COMPONENT(ZoomItemCameraBoardR121, BASE(ZoomItemCameraBoard));

}  // namespace doors
