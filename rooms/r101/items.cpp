#include "core/core.h"
#include "core/inventory/zoom_board.h"
#include "rooms/r101/names.h"

namespace doors::r101 {

// A tap flips the button over, and the next one turns it the rest of the way round.
class ZoomItemCameraBoardR101 : public ZoomItemCameraBoard {
    void ItemButtonProc() override {
        if (m_ItemNo == kButton) TurnR101Button();
    }

    void TurnR101Button() {
        constexpr float kTime = 0.2f;
        if (!m_R101ButtonObj) m_R101ButtonObj = m_ItemObj->Find("item_buttonObj");
        m_OnTurnButton = !m_OnTurnButton;
        Animate button(m_R101ButtonObj);
        button.MoveTo(m_OnTurnButton ? Vec3(0, -0.005f, 0.0006f) : Vec3(0), kTime);
        button.TurnBy({0, m_OnTurnButton ? 150 : 210, 0}, kTime);
    }

    NodeRef m_R101ButtonObj;
    bool m_OnTurnButton = false;
};
DOORS_COMPONENT(ZoomItemCameraBoardR101, BASE(ZoomItemCameraBoard));

}  // namespace doors::r101
