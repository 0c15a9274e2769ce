#pragma once

#include "core/core.h"
#include "rooms/r110/names.h"

namespace doors::r110 {

// The room's light follows three steps of play. Each part of the scenery reads it from the flags itself.
enum class Daytime { Morning, Noon, Evening, Night };

// The mitten decides first: until it is given the room stays in the morning, whatever else is set.
inline Daytime DaytimeNow() {
    if (Until(kMittenGiven)) return Daytime::Morning;
    if (Until(kJigsawDone)) return Daytime::Noon;
    if (Until(kCakeTaken)) return Daytime::Evening;
    return Daytime::Night;
}

inline int DaytimeIndex() { return static_cast<int>(DaytimeNow()); }

}  // namespace doors::r110
