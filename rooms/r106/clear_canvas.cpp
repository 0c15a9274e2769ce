/*
 * Sets the side of the clear image to 1400, 1300 or 1200 by screen shape and places it at zero.
 */
#include "ui/clear/clear_canvas.h"
#include "core/common/screen_shape.h"

namespace doors {

class R106ClearCanvas : public ClearCanvas {
    void SetPosClearImage() override {
        m_ClearImageObj->size = Vec2(ByShape<float>({.on919 = 1400, .on12 = 1300, .other = 1200}));
        m_ClearImageObj->SetPosition(Vec3(0));
    }
};
DOORS_COMPONENT(R106ClearCanvas, BASE(ClearCanvas));

}  // namespace doors
