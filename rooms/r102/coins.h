#pragma once

#include "engine/math.h"

namespace doors::r102 {

inline constexpr int kCoinCount = 5;

// The ring of spots in the glass table, below "ShikakeCoinOki".
inline const std::array<Vec3, 12> kCoinSpots{{
    {-4.5575f, 0.61267f, 3.3419f},
    {-4.5865f, 0.61267f, 3.45f},
    {-4.5575f, 0.61267f, 3.5583f},
    {-4.4783f, 0.61267f, 3.6375f},
    {-4.37f, 0.61267f, 3.6665f},
    {-4.2618f, 0.61267f, 3.6375f},
    {-4.1826f, 0.61267f, 3.5582f},
    {-4.1536f, 0.61267f, 3.4501f},
    {-4.1826f, 0.61267f, 3.3418f},
    {-4.2618f, 0.61267f, 3.2626f},
    {-4.3701f, 0.61267f, 3.2335f},
    {-4.4782f, 0.61267f, 3.2625f},
}};

// The spots that must be covered, counted from 1.
inline constexpr std::array<int, kCoinCount> kWantedSpots{2, 5, 7, 11, 12};

}  // namespace doors::r102
