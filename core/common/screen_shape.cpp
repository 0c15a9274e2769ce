/*
 * Sorts screens by the ratio of the long side to the short one, so turning the device changes
 * nothing. The size is read afresh at each call. The ranges do not overlap, so at most one shape
 * fits, and a 9:16 screen (1.78) fits none.
 */
#include "core/common/screen_shape.h"

#include "engine/scene/world.h"

namespace doors {

namespace {

bool IsRatioWithin(float low, float high) {
    float ratio = GetAspect::KeisanAspectHi();
    return low < ratio && ratio < high;
}

}  // namespace

float GetAspect::KeisanAspectHi() {
    glm::ivec2 size = ScreenSize();
    auto [shortSide, longSide] = std::minmax(size.x, size.y);
    // Avoids a division by zero; the 0 lies outside all the ranges below.
    return shortSide < 1 ? 0 : static_cast<float>(longSide) / static_cast<float>(shortSide);
}

bool GetAspect::CheckAspect34() { return IsRatioWithin(1.30f, 1.35f); }
bool GetAspect::CheckAspect4159() { return IsRatioWithin(1.43f, 1.44f); }
bool GetAspect::CheckAspect23() { return IsRatioWithin(1.49f, 1.53f); }
// 1170 by 2532 gives 2.164 and fits.
bool GetAspect::CheckAspect919() { return IsRatioWithin(2.16f, 2.17f); }
// An exact test: 1080 by 2160 passes, 1080 by 2161 does not.
bool GetAspect::CheckAspect12() { return KeisanAspectHi() == 2; }
// Both sides must be under 1000 pixels: 640 by 1136 is not small.
bool GetAspect::CheckSmallScreen() { return ScreenSize().x < 1000 && ScreenSize().y < 1000; }

}  // namespace doors
