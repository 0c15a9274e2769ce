/*
 * Picks the rows of the screen that a photo keeps, by the screen's shape, and copies them out of a
 * captured frame. `SetAspectSize` must run first, since a band of zero height cuts an empty
 * bitmap.
 */
#include "ui/notes/capture_band.h"

#include "core/core.h"

namespace doors {

void CaptureBand::SetAspectSize() {
    const Vec2 screen = ScreenSize();
    if (GetAspect::CheckAspect34() || GetAspect::CheckAspect4159()) {
        *this = {CONST_ASPECT_34, 0.61f * screen.y, 0.29f * screen.y};
    } else if (GetAspect::CheckAspect12() || GetAspect::CheckAspect919()) {
        *this = {CONST_ASPECT_919, 0.56f * screen.y, 0.28f * screen.y};
    } else if (GetAspect::CheckAspect23()) {
        *this = {CONST_ASPECT_23, 0.61f * screen.y, 0.29f * screen.y};
    } else {
        // Half of the height beyond 9:16 goes below the band: at 1080 by 2000, 80 rows are spare,
        // so the edge is at 576 + 40 = 616.
        const auto height916 = static_cast<float>(ScreenSize().x / 9 * 16);
        *this = {CONST_ASPECT_916, 1.08275f * screen.x, 0.3f * height916 + std::max(screen.y - height916, 0.f) * 0.5f};
    }
}

Bitmap CaptureBand::CutFrom(const Bitmap& frame) {
    const int rows = std::min(static_cast<int>(m_Height), frame.height);
    if (frame.rgba.empty() || rows <= 0) return {};
    if (m_RectY + rows > frame.height) m_RectY = std::max(frame.height - rows - 1, 0);
    // `rgba` starts at the top row, while `m_RectY` counts from the bottom: in a frame of 1000
    // rows, a band of 400 with its edge at 100 has its `top` at 500.
    const ptrdiff_t pitch = frame.width * 4, top = frame.height - static_cast<int>(m_RectY) - rows;
    return {frame.width, rows, {frame.rgba.begin() + top * pitch, frame.rgba.begin() + (top + rows) * pitch}};
}

}  // namespace doors
