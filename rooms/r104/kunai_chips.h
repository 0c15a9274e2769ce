#pragma once

#include <array>

#include "engine/math.h"

namespace doors::r104 {

inline constexpr int kKunaiChipSlotCount = 3;
// Where the chip panel holds a chip in each of its slots, in the panel's space, as the content gives it.
Vec3 KunaiChipSlotPos(int slot);

}  // namespace doors::r104
