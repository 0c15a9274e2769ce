#pragma once

#include <array>

#include "engine/math.h"

namespace doors::r104 {

// The three slots of the chip panel, in the panel's space.
constexpr std::array<Vec3, 3> kKunaiChipSlots{
    {{-0.412797f, 0.717348f, -0.589299f}, {0.303875f, -0.716595f, 0.652014f}, {-0.413151f, -0.716595f, -0.589912f}}};

}  // namespace doors::r104
