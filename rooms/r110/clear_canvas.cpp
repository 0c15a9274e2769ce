#include "ui/clear/clear_canvas.h"
#include "core/core.h"
#include "rooms/r110/names.h"

namespace doors::r110 {

// After the front door, the clear picture; after the rope ladder, the room itself, seen as the player climbs down.
class R110ClearCanvas : public ClearCanvas {
public:
    void DispClearImage() {
        if (Once(kClimbedDown)) {
            SetCameraPos();
            return;
        }
        ClearCanvas::DispClearImage();
    }
    void SetCameraPos() { ApplyCameraRow(kClimbedDownView); }

private:
    void SetPosClearImage() override {
        // Centred, and wide enough to fill the taller screens.
        m_ClearImageObj->size = Vec2(ByShape<float>({.on919 = 1400, .on12 = 1300, .other = 1200}));
        m_ClearImageObj->SetPosition(Vec3(0));
    }
};
DOORS_COMPONENT(R110ClearCanvas, BASE(ClearCanvas), OPERATIONS(DispClearImage, SetCameraPos));

}  // namespace doors::r110
