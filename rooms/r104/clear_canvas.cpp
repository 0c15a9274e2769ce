/*
 * Gives the clear image one of three sizes by screen aspect, testing onAspect919 first, and places
 * it at zero.
 */
#include "ui/clear/clear_canvas.h"

namespace doors {

class R104ClearCanvas : public ClearCanvas {
    void SetPosClearImage() override {
        m_ClearImageObj->size = Vec2(App::onAspect919 ? 1400 : App::onAspect12 ? 1300 : 1200);
        m_ClearImageObj->SetPosition(Vec3(0));
    }
};
DOORS_COMPONENT(R104ClearCanvas, BASE(ClearCanvas));

}  // namespace doors
