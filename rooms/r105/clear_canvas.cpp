/*
 * Makes the clear image a square of 1400, 1300 or 1200 by screen shape and sets its position to
 * zero.
 */
#include "ui/clear/clear_canvas.h"

#include "core/core.h"

namespace doors {

class R105ClearCanvas : public ClearCanvas {
    void SetPosClearImage() override {
        m_ClearImageObj->size = Vec2(ByShape<float>({.on919 = 1400, .on12 = 1300, .other = 1200}));
        m_ClearImageObj->SetPosition(Vec3(0));
    }
};
DOORS_COMPONENT(R105ClearCanvas, BASE(ClearCanvas));

}  // namespace doors
