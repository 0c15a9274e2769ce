/*
 * Hides a room's clear picture on creation, and places it anew each time before showing it.
 */
#include "ui/clear/clear_canvas.h"

namespace doors {

DOORS_COMPONENT(ClearCanvas, OPERATIONS(DispClearImage, UnDispClearImage));

void ClearCanvas::OnCreate() {
    m_ClearImageObj = Find("ClearImage");
    UnDispClearImage();
}

void ClearCanvas::DispClearImage() {
    SetPosClearImage();
    m_ClearImageObj->Show();
}

}  // namespace doors
