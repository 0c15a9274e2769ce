#pragma once

#include <optional>

#include "core/state/application_controller.h"

namespace doors {

// Tests of the screen's size as it is now. Layouts use the flags that start-up makes of them.
struct GetAspect {
    // The long side over the short one; 0 for a screen with no area.
    static float KeisanAspectHi();
    static bool CheckAspect34();
    static bool CheckAspect4159();
    static bool CheckAspect23();
    static bool CheckAspect919();
    static bool CheckAspect12();
    static bool CheckSmallScreen();
};

// 3:4 and 41:59 screens share a layout.
inline bool IsTablet() { return App::onAspect34 || App::onAspect4159; }

template <class T>
struct ShapeValues {
    std::optional<T> tablet, on34, on4159, on23, on919, on12;
    T other;
};

// The value given for this screen's shape, or else `other`:  ByShape<float>({.on919 = 36, .other = 30}).
template <class T>
T ByShape(const ShapeValues<T>& values) {
    if (App::onAspect34 && values.on34) return *values.on34;
    if (App::onAspect4159 && values.on4159) return *values.on4159;
    if (IsTablet() && values.tablet) return *values.tablet;
    if (App::onAspect23 && values.on23) return *values.on23;
    if (App::onAspect12 && values.on12) return *values.on12;
    if (App::onAspect919 && values.on919) return *values.on919;
    return values.other;
}

}  // namespace doors
