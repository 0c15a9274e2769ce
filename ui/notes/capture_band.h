#pragma once

#include "platform/bitmap.h"

namespace doors {

// The rows of the screen that a photo takes: those between the menu and the note board's own controls.
struct CaptureBand {
    enum Aspect { CONST_ASPECT_916, CONST_ASPECT_34, CONST_ASPECT_919, CONST_ASPECT_23 };

    Aspect m_AspectSizeFlag = CONST_ASPECT_916;
    // In pixels; the lower edge counts from the bottom of the screen.
    float m_Height = 0, m_RectY = 0;

    // For the screen as it is now.
    void SetAspectSize();
    // A band that would leave the frame is moved down for good, and cut if it is the taller.
    Bitmap CutFrom(const Bitmap& frame);
};

}  // namespace doors
