#include "core/core.h"
#include "core/inventory/zoom_board.h"
#include "rooms/r115/names.h"

namespace doors {

using namespace r115;

// The 3-D close-up shows the room's models on a night-blue ground; the folded memo unfolds at a tap.
class ZoomItemCameraBoardR115 : public ZoomItemCameraBoard {
public:
    Color m_NewBGColor = Color::Bytes(46, 58, 96);

private:
    void InitItemProc() override { m_BGColorBK = TintFrame(m_NewBGColor); }
    void ItemButtonProc() override {
        if (m_ItemNo != kMemoFolded) return;
        SaveEvent(kMemoUnfolded);
        PlaySound("PlayOpenMemoSound");
        ChangeItemProc({kMemoFolded, kMemoUnfoldedItem});
    }

    Color m_BGColorBK;
};
DOORS_COMPONENT(ZoomItemCameraBoardR115, BASE(ZoomItemCameraBoard), FIELDS(m_NewBGColor));

}  // namespace doors
