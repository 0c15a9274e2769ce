/*
 * Sizes and places the room's clear picture by screen shape: size 1400 on `on919` and 1300
 * elsewhere, with positions of their own for four cases.
 */
#include "ui/clear/clear_canvas.h"

#include "core/core.h"

namespace doors {

class R103ClearCanvas : public ClearCanvas {
    void SetPosClearImage() override {
        m_ClearImageObj->size = Vec2(ByShape<float>({.on919 = 1400, .other = 1300}));
        m_ClearImageObj->SetPosition(ByShape<Vec3>(
            {.tablet = Vec3(15, 71, 0), .on919 = Vec3(-68, 0, 0), .on12 = Vec3(-39, 9, 0), .other = {-39, 71, 0}}));
    }
};
DOORS_COMPONENT(R103ClearCanvas, BASE(ClearCanvas));

}  // namespace doors
