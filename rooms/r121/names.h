#pragma once

#include "core/state/room_key.h"

namespace doors::r121 {

enum Event {
    kPictureSeen = 1,
    kTinTaken,
    kTinOpened,
    kHoneyTaken,
    kBearFed,
    kBladeTaken,
    kKeyMade,
    kDoorUnlocked,
    kWayOutSeen,
};

enum Item { kTin = 1, kBow, kHoney, kBlade, kKey };

// How often the room has been set up since its last new game.
constexpr RoomKey kVisitsKey{"R121Visits", "SaveR121Visits"};

}  // namespace doors::r121
